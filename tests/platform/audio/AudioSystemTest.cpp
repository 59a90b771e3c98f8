/*
 * Runs voices against the real mixer and compares what they report with what SDL_mixer says is
 * sounding. Streamed clips go to the mixer's single music stream and decoded ones to its channels,
 * so the two are counted separately. Further tests suspend and continue the whole system, measure
 * the mixed samples of shipped sounds, and open the speakers on machines that may have none. The
 * measuring helpers gather samples on the audio thread and wait for them on the test's thread.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioVoice.h"
#include "SineWave.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    // Mix_PlayingMusic stays true while the music is paused, so both questions are needed to know
    // whether it is heard.
    static bool MusicSounds() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    // Must stay ahead of the clips: members are built in this order, and a clip cannot be decoded
    // without a system.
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
    // The song is on the music stream and takes no channel; the one counted is the chime.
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
    // A voice that lost the stream must not halt it, since it now carries another voice's clip.
    first.Stop();  // no longer its stream: the second plays on
    EXPECT_TRUE(MusicSounds());
}

TEST_F(AudioSystemTest, SuspendHoldsWhatSoundsAndContinueResumesItButNotWhatTheGamePaused) {
    AudioVoice song, chime, paused;
    // One voice on the music stream and two on channels, so that both kinds are held and one
    // channel is already paused by the game.
    for (auto [voice, clip] : {std::pair{&song, music}, std::pair{&chime, effect}, std::pair{&paused, effect}}) {
        voice->SetClip(clip);
        voice->Play();
    }
    paused.Pause();

    audio.Suspend();
    EXPECT_FALSE(MusicSounds());
    EXPECT_EQ(SoundingChannels(), 0);
    // IsPlaying tells what the game asked for, not what can be heard, and so stays true through a
    // suspension.
    EXPECT_TRUE(song.IsPlaying()) << "held, not stopped: the game must not start it again";
    EXPECT_TRUE(chime.IsPlaying());
    EXPECT_TRUE(paused.IsPaused());

    audio.Continue();
    EXPECT_TRUE(MusicSounds());
    // Of the two channels only the chime returns; the one the game paused keeps its own pause.
    EXPECT_EQ(SoundingChannels(), 1);
    EXPECT_TRUE(chime.IsPlaying());
    EXPECT_TRUE(paused.IsPaused());
}

TEST_F(AudioSystemTest, WhatTheGameStartsOrResumesWhileThePlayerIsAwayWaitsForTheirReturn) {
    AudioVoice song, chime;
    song.SetClip(music);
    chime.SetClip(effect);
    song.Play();
    // Paused before the suspension and resumed during it: the resume must be remembered without
    // letting the music sound early.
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

// What the mixer hands the device, as 16-bit samples: the silent device
// mixes like a real one, it only throws the result away.
class MixerOutput {
public:
    // The mixer keeps this raw pointer and calls back on the audio thread, so the object must stay
    // at its address until the destructor takes the callback away.
    MixerOutput() { Mix_SetPostMix(&MixerOutput::Capture, this); }
    ~MixerOutput() { Mix_SetPostMix(nullptr, nullptr); }

    // The next SECONDS of output (waits for them; the device mixes in real time).
    std::vector<std::int16_t> Next(double seconds) {
        {
            // Capture appends from the audio thread, so each access to the samples holds the
            // mutex. Clearing first means the result holds nothing mixed before this call.
            std::lock_guard lock(mutex_);
            samples_.clear();
        }
        // Two channels at 44.1 kHz: half a second is 0.5 * 44100 * 2 = 44100 samples.
        const std::size_t wanted = static_cast<std::size_t>(seconds * 44100 * 2);
        // Ends the wait if the device stops delivering; the caller then gets whatever has arrived,
        // possibly fewer samples than asked for.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (samples_.size() >= wanted || std::chrono::steady_clock::now() > giveUp) return samples_;
            }
            // Sleeps with the mutex released, or the callback could not add samples.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    // A static member, because SDL_mixer takes a plain function pointer and hands the object back
    // as self. The length is in bytes and a sample takes two, hence length / 2.
    static void Capture(void* self, Uint8* stream, int length) {
        auto& output = *static_cast<MixerOutput*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        std::lock_guard lock(output.mutex_);
        output.samples_.insert(output.samples_.end(), samples, samples + length / 2);
    }

    std::mutex mutex_;
    std::vector<std::int16_t> samples_;
};

double PeakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    // Widened to int before abs, because 32768 does not fit in 16 bits.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}

// Level relative to full scale. The tiny 1e-20 keeps the logarithm finite: pure silence gives 10 *
// log10(1e-20) = -200, the same value as no samples at all.
double RmsDbOf(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t s : samples) sum += (s / 32768.0) * (s / 32768.0);
    return samples.empty() ? -200 : 10 * std::log10(sum / static_cast<double>(samples.size()) + 1e-20);
}

// A file that cannot be opened gives an empty vector and no exception.
std::vector<std::uint8_t> ShippedFile(const char* contentPath) {
    std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/" + contentPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AudioSystemTest, TheShippedMusicStreamsIntoTheMixAndAWinOnTopOfItNeverClips) {
    auto song = AudioClip::StreamFromMemory(ShippedFile("audio/music/background.ogg"), "background");
    auto win = AudioClip::FromMemory(ShippedFile("audio/win.ogg"), "win");
    ASSERT_TRUE(song);
    ASSERT_TRUE(win);
    MixerOutput output;
    AudioVoice music, effect;
    music.SetClip(song);
    // Looped so that the music cannot run out between the two measurements.
    music.SetLoop(true);
    effect.SetClip(win);
    music.Play();
    const std::vector<std::int16_t> alone = output.Next(0.5);
    effect.Play();
    const std::vector<std::int16_t> together = output.Next(0.5);

    EXPECT_GT(RmsDbOf(alone), -40) << "the music is heard";
    EXPECT_GT(RmsDbOf(together), RmsDbOf(alone)) << "the win is heard over it";
    // Samples cut off at the 16-bit limit would peak at almost exactly 1.0; 0.99 leaves a small
    // margin below that.
    EXPECT_LT(PeakOf(together), 0.99) << "no clipping when the two sound together";
}

TEST(AudioSystemSpeakers, WithoutASoundCardTheSpeakersFallBackToTheSilentDeviceQuietly) {
    ::testing::internal::CaptureStderr();
    bool open = false;
    {
        // The inner scope destroys the system before the captured text is read, so messages from
        // closing the device are checked as well as those from opening it.
        AudioSystem speakers(AudioDevice::Speakers);
        open = speakers.IsOpen();
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(open) << "a device, real or silent, always mixes";
    // The ALSA library prints this prefix to stderr by itself, past the program's own log.
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[warning]"), std::string::npos) << printed;
}

// The speakers are looked for on a thread of their own; a content worker's
// clip decoded meanwhile waits for the device instead of failing.
TEST(AudioSystemSpeakers, AClipDecodedOnAWorkerWhileTheDeviceOpensWaitsForItAndDecodes) {
    ::testing::internal::CaptureStderr();
    {
        AudioSystem speakers(AudioDevice::Speakers);
        std::shared_ptr<AudioClip> decoded, streamed;
        std::thread worker([&] {
            decoded = AudioClip::FromMemory(SineWaveWav(1), "effect");
            streamed = AudioClip::StreamFromMemory(SineWaveWav(1), "music");
        });
        // Joined before the pointers are read: the worker writes them without a lock.
        worker.join();
        EXPECT_NE(decoded, nullptr);
        EXPECT_NE(streamed, nullptr);
        EXPECT_TRUE(speakers.IsOpen());
    }
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace platform
