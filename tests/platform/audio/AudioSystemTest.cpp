#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioVoice.h"
#include "SineWave.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using testing::SineWaveWav;

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(music);
        ASSERT_TRUE(effect);
    }

    static int SoundingChannels() { return Mix_Playing(-1) - Mix_Paused(-1); }
    static bool MusicSounds() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    AudioSystem audio{AudioDevice::Silent};
    // Long enough that none can end by itself while a test looks at it.
    std::shared_ptr<AudioClip> music = AudioClip::StreamFromMemory(SineWaveWav(30), "music");
    std::shared_ptr<AudioClip> effect = AudioClip::FromMemory(SineWaveWav(30), "effect");
};

TEST_F(AudioSystemTest, AStreamedClipPlaysOnTheMusicStreamBesideDecodedOnes) {
    EXPECT_TRUE(music->IsStreamed());
    EXPECT_FALSE(effect->IsStreamed());
    AudioVoice song, chime;
    song.SetClip(music);
    chime.SetClip(effect);
    song.Play();
    chime.Play();
    EXPECT_TRUE(MusicSounds());
    EXPECT_EQ(SoundingChannels(), 1);

    song.Pause();
    EXPECT_TRUE(song.IsPaused());
    EXPECT_FALSE(song.IsPlaying());
    EXPECT_TRUE(chime.IsPlaying());
    song.Resume();
    EXPECT_TRUE(song.IsPlaying());
    song.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(chime.IsPlaying());
}

TEST_F(AudioSystemTest, AStreamedClipKeepsOnlyItsCompressedFileWhileADecodedOneKeepsItsSamples) {
    const std::vector<std::uint8_t> wav = SineWaveWav(30);
    EXPECT_EQ(music->ByteSize(), wav.size());
    // Decoded to the device's 16-bit stereo at 44.1 kHz: four times the
    // 22.05 kHz mono file, at least.
    EXPECT_GE(effect->ByteSize(), 3 * wav.size());
}

TEST_F(AudioSystemTest, ASecondStreamTakesTheMusicStreamFromTheFirst) {
    AudioVoice first, second;
    first.SetClip(music);
    second.SetClip(AudioClip::StreamFromMemory(SineWaveWav(30, 220), "other"));
    first.Play();
    second.Play();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    first.Stop();  // no longer its stream: the second plays on
    EXPECT_TRUE(MusicSounds());
}

TEST_F(AudioSystemTest, SuspendHoldsWhatSoundsAndContinueResumesItButNotWhatTheGamePaused) {
    AudioVoice song, chime, paused;
    for (auto [voice, clip] : {std::pair{&song, music}, std::pair{&chime, effect}, std::pair{&paused, effect}}) {
        voice->SetClip(clip);
        voice->Play();
    }
    paused.Pause();

    audio.Suspend();
    EXPECT_FALSE(MusicSounds());
    EXPECT_EQ(SoundingChannels(), 0);
    EXPECT_TRUE(song.IsPlaying()) << "held, not stopped: the game must not start it again";
    EXPECT_TRUE(chime.IsPlaying());
    EXPECT_TRUE(paused.IsPaused());

    audio.Continue();
    EXPECT_TRUE(MusicSounds());
    EXPECT_EQ(SoundingChannels(), 1);
    EXPECT_TRUE(chime.IsPlaying());
    EXPECT_TRUE(paused.IsPaused());
}

TEST_F(AudioSystemTest, WhatTheGameStartsOrResumesWhileThePlayerIsAwayWaitsForTheirReturn) {
    AudioVoice song, chime;
    song.SetClip(music);
    chime.SetClip(effect);
    song.Play();
    song.Pause();
    audio.Suspend();
    chime.Play();
    song.Resume();
    EXPECT_EQ(SoundingChannels(), 0);
    EXPECT_FALSE(MusicSounds());
    EXPECT_TRUE(chime.IsPlaying());
    EXPECT_TRUE(song.IsPlaying());

    audio.Continue();
    EXPECT_EQ(SoundingChannels(), 1);
    EXPECT_TRUE(MusicSounds());
}

TEST(AudioSystemSpeakers, WithoutASoundCardTheSpeakersFallBackToTheSilentDeviceQuietly) {
    ::testing::internal::CaptureStderr();
    bool open = false;
    {
        AudioSystem speakers(AudioDevice::Speakers);
        open = speakers.IsOpen();
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(open) << "a device, real or silent, always mixes";
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[warning]"), std::string::npos) << printed;
}

}  // namespace
}  // namespace platform
