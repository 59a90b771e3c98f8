/*
 * Plays a looping tone through an AudioSource attached to a scene object and counts the mixer
 * channels that can be heard. The tests cover starting on creation, the ways a source falls
 * silent, and the text record of what was played. The silent device keeps real channel state, so
 * SDL_mixer itself can be asked.
 */
#include "platform/audio/AudioSource.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "SineWave.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tone); }

    void Frame() {
        runtime.GetClock().BeginFrame(0);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }

    // A detached object whose source is set up before it joins the scene, as
    // content builds it.
    AudioSource& AddSource(bool playOnCreate) {
        auto object = SceneObject::Create("Music");
        auto& source = object->AddComponent<AudioSource>();
        source.SetClip(tone);
        source.SetLoop(true);
        source.SetPlayOnCreate(playOnCreate);
        runtime.Scenes().ActiveScene().AddRoot(std::move(object));
        return source;
    }

    // SDL_mixer counts a paused channel as playing, so paused ones are taken off: two started and
    // one paused gives 1.
    static int SoundingChannels() { return Mix_Playing(-1) - Mix_Paused(-1); }

    // Declared first because decoding the tone needs a living audio system; being destroyed last,
    // it also outlives the runtime and its sources.
    AudioSystem audio{AudioDevice::Silent};
    Runtime runtime{true};
    std::shared_ptr<AudioClip> tone = AudioClip::FromMemory(testing::SineWaveWav(30));
};

TEST_F(AudioSourceTest, PlaysOnCreateOnlyWhenAskedTo) {
    EXPECT_FALSE(AddSource(false).IsPlaying());
    EXPECT_TRUE(AddSource(true).IsPlaying());
    // The source that was not asked to play is still in the scene, so a count of 1 shows it stayed
    // silent.
    EXPECT_EQ(SoundingChannels(), 1);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingTheSourceSilencesIt) {
    // Each ending must leave no channel sounding, since the next pass expects exactly one. The
    // destroying case runs a frame before the count, and the source must not be used after it.
    const std::vector<std::pair<const char*, std::function<void(AudioSource&)>>> endings = {
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.GetObject().SetActive(false); }},
        {"object destroyed", [this](AudioSource& s) { runtime.Scenes().Destroy(s.GetObject()); Frame(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        AudioSource& source = AddSource(false);
        source.Play();
        ASSERT_EQ(SoundingChannels(), 1);
        end(source);
        EXPECT_EQ(SoundingChannels(), 0);
    }
}

TEST_F(AudioSourceTest, ASourceThatIsSwitchedOffRefusesToPlay) {
    AudioSource& source = AddSource(false);
    source.SetEnabled(false);
    source.Play();
    // Switching back on does not make up for the refused Play.
    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(SoundingChannels(), 0);
}

TEST_F(AudioSourceTest, ARecordingSystemWritesEachPlayAndEachPauseOrStopOfASoundingClipUnderTheObjectsName) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rubout-source-record-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    std::uint64_t frame = 412;
    audio.RecordTo(std::make_unique<FrameRecorder>(file, [&frame] { return frame; }));
    // Replaced before AddSource, which hands the current tone to the new source. The name given
    // here is the last word of each recorded line.
    tone = AudioClip::FromMemory(testing::SineWaveWav(30), "win");
    AudioSource& source = AddSource(false);
    source.Play();
    // Pause and Stop are written with 413, which shows the frame is asked for at each event and
    // not once at the start.
    ++frame;
    source.Pause();
    source.Pause();  // already paused: nothing more to hear
    // Stopping a clip that is only paused still counts as an ending and is written.
    source.Stop();
    source.Stop();   // already stopped
    source.SetClip(nullptr);
    source.Play();   // no clip: nothing played, nothing written
    // Detaches the recorder before the file is read and before the local frame counter, which its
    // callback refers to, goes out of scope.
    audio.RecordTo(nullptr);

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"412 Music play win", "413 Music pause win", "413 Music stop win"}));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace platform
