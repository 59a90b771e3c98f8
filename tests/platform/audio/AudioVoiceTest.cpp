/*
 * Drives single voices through play, pause, resume and stop, and checks what they report. It also
 * covers the edges of a voice's life: a changed clip, a volume out of range, a system that was
 * replaced, and no system at all. A voice may outlive the system it played on, and must then do
 * nothing.
 */
#include "platform/audio/AudioVoice.h"

#include "platform/base/Log.h"
#include "SineWave.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

using testing::SineWaveWav;

class AudioVoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(system->IsOpen());
        ASSERT_TRUE(tone);
    }

    // Optional so that a test can end the system and start another while its voices live on. It
    // comes before the tone, which can only be decoded while a system is open.
    std::optional<AudioSystem> system{std::in_place, AudioDevice::Silent};
    // Long enough that it cannot end by itself while a test looks at it.
    std::shared_ptr<AudioClip> tone = AudioClip::FromMemory(SineWaveWav(30));
};

TEST_F(AudioVoiceTest, AGeneratedClipPlaysPausesResumesAndStops) {
    AudioVoice voice;
    voice.SetClip(tone);
    EXPECT_FALSE(voice.IsPlaying());

    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    voice.Resume();
    EXPECT_TRUE(voice.IsPlaying());
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FALSE(voice.IsPaused());
}

TEST_F(AudioVoiceTest, VoicesSoundTogetherAndStoppingOneLeavesTheOther) {
    AudioVoice music, effect;
    music.SetLoop(true);
    music.SetClip(tone);
    effect.SetClip(tone);
    music.Play();
    effect.Play();
    effect.Stop();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioVoiceTest, ChangingTheClipStopsTheVoiceAndSettingTheSameOneDoesNot) {
    AudioVoice voice;
    voice.SetClip(tone);
    voice.Play();
    voice.SetClip(tone);
    EXPECT_TRUE(voice.IsPlaying());
    // A different clip stops the voice, and the new one does not start by itself.
    voice.SetClip(AudioClip::FromMemory(SineWaveWav(1, 880)));
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioVoiceTest, VolumeIsClampedToTheUnitRange) {
    struct Case {
        float asked, kept;
    };
    AudioVoice voice;
    voice.SetClip(tone);
    voice.Play();
    for (const Case& c : {Case{-0.5f, 0}, Case{0.25f, 0.25f}, Case{1.7f, 1}}) {
        voice.SetVolume(c.asked);
        EXPECT_EQ(voice.Volume(), c.kept) << c.asked;
    }
}

TEST_F(AudioVoiceTest, AVoiceLeftFromAnEarlierSystemNeverTouchesTheNextOne) {
    AudioVoice old;
    old.SetClip(tone);
    old.Play();
    system.reset();
    EXPECT_FALSE(old.IsPlaying());

    system.emplace(AudioDevice::Silent);
    // Decoded anew, so that the current voice plays a clip belonging to the new system.
    auto freshTone = AudioClip::FromMemory(SineWaveWav(30));
    AudioVoice current;
    current.SetClip(freshTone);
    current.Play();
    // The old voice once held a channel that the current voice may now be using; acting on it
    // would silence the wrong sound.
    old.Stop();
    old.Pause();
    EXPECT_TRUE(current.IsPlaying());
}

// Uses no fixture, so no system exists. That is a normal state: the clip is null and nothing is
// logged as an error.
TEST(AudioWithoutASystem, ClipsAndVoicesStayQuietWithoutFailing) {
    const auto errorsBefore = Log::ErrorCount();
    EXPECT_EQ(AudioClip::FromMemory(SineWaveWav(1)), nullptr);
    AudioVoice voice;
    voice.Play();
    voice.Pause();
    voice.Resume();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

TEST_F(AudioVoiceTest, BytesThatAreNoSoundAreReportedAndGiveNoClip) {
    const auto errorsBefore = Log::ErrorCount();
    const std::vector<std::uint8_t> noise(512, 0x5A);
    EXPECT_EQ(AudioClip::FromMemory(noise), nullptr);
    // Exactly one error, unlike the quiet null given when no system is open.
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

}  // namespace
}  // namespace platform
