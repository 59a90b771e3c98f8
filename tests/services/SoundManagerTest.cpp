/*
 * Checks what the sound manager plays, on which channel and when it keeps quiet. The tests raise
 * game notifications or flip settings, then read back the playback commands that the silent audio
 * device recorded to a temporary file. Effects, interface clicks and music each have their own
 * source, and the tests check that one channel does not disturb another. The fixture wires
 * everything but leaves Init to each test, so settings and config can be changed before the
 * manager starts.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/audio/SineWave.h"

namespace rubout {
namespace {

using platform::testing::SineWaveWav;

// The sound manager on the silent device, with every play, pause and stop
// recorded as a headless run records it.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // A file left by an earlier process with the same id would otherwise put old lines in
        // front of this test's own.
        std::filesystem::remove(recordFile);
        // The frame number is fixed at 0, so every recorded line has the same short prefix, which
        // Heard cuts off.
        audio->RecordTo(std::make_unique<platform::FrameRecorder>(recordFile, [] { return 0; }));
        hub.Init();
        data.eventManager = &hub;
        data.settings = &store;
        // Long clips: none can end by itself while a test looks at it.
        config.winSound = Tone("win");
        config.UISound = Tone("click");
        config.stepWonSound = Tone("step");
        config.nextLevelSound = Tone("whoosh");
        config.backgroundMusic = Tone("music");
        config.blockedSound = Tone("bonk");
        // Three different volumes, so a source given the wrong channel's volume shows up in the
        // test of Init.
        config.soundsVolume = 0.9f;
        config.uiVolume = 0.6f;
        config.musicVolume = 0.4f;
        sounds.eventManager = &hub;
        sounds.dataManager = &data;
        sounds.sound = &config;
    }
    ~SoundManagerTest() override { std::filesystem::remove(recordFile); }

    // The name is the last word of a recorded line, as in "MusicSource play music", and so tells
    // the clips apart although they share the same tone.
    static std::shared_ptr<platform::AudioClip> Tone(std::string name) {
        return platform::AudioClip::FromMemory(SineWaveWav(30), std::move(name));
    }

    // What was recorded since the last call, without the frame numbers.
    std::vector<std::string> Heard() {
        // The file is read from its start on each call, and the linesRead lines already returned
        // are skipped. A line such as "0 UISounds play click" comes back as "UISounds play click".
        // Since a call uses up what it returns, a second call with nothing new gives an empty
        // list.
        std::ifstream in(recordFile);
        std::vector<std::string> lines;
        std::string line;
        for (std::size_t n = 0; std::getline(in, line); ++n)
            if (n >= linesRead) lines.push_back(line.substr(line.find(' ') + 1));
        linesRead += lines.size();
        return lines;
    }

    platform::Runtime runtime{true};
    std::optional<platform::AudioSystem> audio{std::in_place, platform::AudioDevice::Silent};
    std::filesystem::path recordFile =
        std::filesystem::temp_directory_path() / ("rubout-sounds-" + std::to_string(::getpid()) + ".txt");
    std::size_t linesRead = 0;
    platform::StoredSettings store;
    EventManager hub;
    DataManager data;
    SoundConfig config;
    SoundManager sounds;
};

using Lines = std::vector<std::string>;

TEST_F(SoundManagerTest, InitBuildsTheFourObjectsWithOneSourcePerChannelAtTheConfiguredVolumes) {
    sounds.Init();
    // This has to be an ASSERT, as the lines below dereference the holder; the one on the child
    // count protects the indexed Child calls in the same way.
    ASSERT_TRUE(sounds.soundMusicHolder);
    EXPECT_EQ(sounds.soundMusicHolder->Name(), "Sounds And Music");
    ASSERT_EQ(sounds.soundMusicHolder->ChildCount(), 3u);
    EXPECT_EQ(sounds.soundMusicHolder->Child(0).Name(), "Game Sounds");
    EXPECT_EQ(sounds.soundMusicHolder->Child(1).Name(), "UISounds");
    EXPECT_EQ(sounds.soundMusicHolder->Child(2).Name(), "MusicSource");
    EXPECT_FLOAT_EQ(sounds.audioSource->Volume(), 0.9f);
    EXPECT_FLOAT_EQ(sounds.audioSourceForUi->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(sounds.audioSourceForMusic->Volume(), 0.4f);
    EXPECT_TRUE(sounds.audioSourceForMusic->Loop());
    EXPECT_FALSE(sounds.audioSource->Loop());
    EXPECT_TRUE(Heard().empty()) << "nothing sounds before the game has loaded";
}

TEST_F(SoundManagerTest, MusicOffAtStartStaysSilentThroughLevelStartsAndStartsAtOnceWhenSwitchedOn) {
    // Set before Init, so the manager has to read the stored choice when it starts and cannot rely
    // on hearing a change.
    data.SetMusicOn(false);
    sounds.Init();
    hub.OnGameLoaded.Raise();
    hub.erasingEvents.OnLevelStarted.Raise();
    hub.erasingEvents.OnLevelStarted.Raise();
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(sounds.audioSourceForMusic->IsPlaying());

    // No level start follows, so the change of the setting must start the music by itself.
    // Switching it off again is recorded as a stop and not as a pause.
    data.SetMusicOn(true);
    EXPECT_EQ(Heard(), Lines{"MusicSource play music"});
    EXPECT_TRUE(sounds.audioSourceForMusic->IsPlaying());

    data.SetMusicOn(false);
    EXPECT_EQ(Heard(), Lines{"MusicSource stop music"});
    EXPECT_FALSE(sounds.audioSourceForMusic->IsPlaying());
}

TEST_F(SoundManagerTest, MusicThatPlaysIsNeverRestartedByALevelStart) {
    sounds.Init();
    hub.OnGameLoaded.Raise();
    for (int level = 0; level < 3; ++level) hub.erasingEvents.OnLevelStarted.Raise();
    data.SetMusicOn(true);  // the switch raised with no change
    // One play line has to account for the game load, three level starts and a switch that was
    // already on; a restart would add another line.
    EXPECT_EQ(Heard(), Lines{"MusicSource play music"});
}

// Raises the same five notifications twice, with sound on and then off. The first list ties each
// one to its clip and channel, with only the click going to UISounds; the second half must record
// nothing.
TEST_F(SoundManagerTest, EachEffectPlaysOnItsChannelAndSoundOffMutesEveryOne) {
    sounds.Init();
    ErasingEvents& erasing = hub.erasingEvents;
    erasing.OnStepWon.Raise();
    erasing.OnLevelWon.Raise();
    hub.OnUiClickedSound.Raise();
    erasing.OnLevelFinished.Raise();
    erasing.OnStrokeBlocked.Raise();
    EXPECT_EQ(Heard(), (Lines{"Game Sounds play step", "Game Sounds play win", "UISounds play click",
                              "Game Sounds play whoosh", "Game Sounds play bonk"}));

    data.SetSoundOn(false);
    erasing.OnStepWon.Raise();
    erasing.OnLevelWon.Raise();
    hub.OnUiClickedSound.Raise();
    erasing.OnLevelFinished.Raise();
    erasing.OnStrokeBlocked.Raise();
    EXPECT_TRUE(Heard().empty());
}

// The setting blocks effects that start later but does not stop a running one, so the record holds
// the play line and no stop.
TEST_F(SoundManagerTest, SwitchingSoundOffLetsTheEffectThatSoundsFinish) {
    sounds.Init();
    hub.erasingEvents.OnLevelWon.Raise();
    data.SetSoundOn(false);
    EXPECT_TRUE(sounds.audioSource->IsPlaying());
    EXPECT_EQ(Heard(), Lines{"Game Sounds play win"});
}

// A new effect takes over the source without a stop line of its own, so the record lists just
// plays. The clip on the source tells which effect is sounding now.
TEST_F(SoundManagerTest, AStepWonChimeIsCutByTheNextStepAndByTheWinWhileAClickSoundsAlongside) {
    sounds.Init();
    ErasingEvents& erasing = hub.erasingEvents;
    erasing.OnStepWon.Raise();
    erasing.OnStepWon.Raise();
    EXPECT_EQ(sounds.audioSource->Clip(), config.stepWonSound);
    hub.OnUiClickedSound.Raise();
    erasing.OnLevelWon.Raise();
    EXPECT_EQ(sounds.audioSource->Clip(), config.winSound) << "one voice per channel: the win replaced the chime";
    EXPECT_TRUE(sounds.audioSource->IsPlaying());
    EXPECT_TRUE(sounds.audioSourceForUi->IsPlaying()) << "the click is on a channel of its own";
    EXPECT_EQ(Heard(), (Lines{"Game Sounds play step", "Game Sounds play step", "UISounds play click",
                              "Game Sounds play win"}));
}

TEST_F(SoundManagerTest, MusicPausesForARewardedVideoAndPlaysAgainWhateverItsOutcome) {
    sounds.Init();
    hub.OnGameLoaded.Raise();
    AdEvents& ads = hub.adEvents;
    // Runs both outcomes in a row on the same manager, so the second pause also proves that the
    // first return left the music in a state that can be paused again.
    for (platform::Notification* outcome : {&ads.OnRewardedReturnedFalse, &ads.OnRewardedReturnedTrue}) {
        ads.OnRewardVideoStarted.Raise();
        EXPECT_TRUE(sounds.audioSourceForMusic->IsPaused());
        outcome->Raise();
        EXPECT_TRUE(sounds.audioSourceForMusic->IsPlaying());
    }
    EXPECT_EQ(Heard(), (Lines{"MusicSource play music", "MusicSource pause music", "MusicSource play music",
                              "MusicSource pause music", "MusicSource play music"}));
}

TEST_F(SoundManagerTest, MusicSwitchedOffDuringAVideoStaysSilentAfterIt) {
    sounds.Init();
    hub.OnGameLoaded.Raise();
    hub.adEvents.OnRewardVideoStarted.Raise();
    // The music is paused at this point, and switching it off turns the pause into a stop. Neither
    // the video's return nor the next level start may then bring it back.
    data.SetMusicOn(false);
    hub.adEvents.OnRewardedReturnedTrue.Raise();
    hub.erasingEvents.OnLevelStarted.Raise();
    EXPECT_FALSE(sounds.audioSourceForMusic->IsPlaying());
    EXPECT_EQ(Heard(), (Lines{"MusicSource play music", "MusicSource pause music", "MusicSource stop music"}));
}

TEST_F(SoundManagerTest, WithoutAConfigEverythingIsSilentAndNothingFails) {
    // The config is removed before Init. The settings keep their defaults, under which the other
    // tests do hear music and effects, so the silence here comes from the missing config.
    sounds.sound = nullptr;
    sounds.Init();
    hub.OnGameLoaded.Raise();
    hub.erasingEvents.OnLevelWon.Raise();
    hub.OnUiClickedSound.Raise();
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace rubout
