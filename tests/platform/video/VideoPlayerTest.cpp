/*
 * Drives a VideoPlayer frame by frame and checks which video frame it shows, when it stops and
 * what it leaves on its image. MakePlayer() puts the image and the player on one scene object,
 * with the clip's bytes in memory; a test then calls Play() or Pause() and moves time on with
 * Frames(). The runtime steps by a fixed amount, so the expected frame numbers follow from the
 * count of steps and not from the speed of the machine.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "ShippedClip.h"
#include "platform/base/Log.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/render/null/NullRenderDevice.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
namespace {

// A fixed-step runtime with one image and a player aimed at it; the image
// starts on a poster sprite.
class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayer& MakePlayer(std::vector<std::uint8_t> file, bool loop = true) {
        SceneObject& object = runtime.Scenes().ActiveScene().CreateRoot("Video");
        image = &object.AddComponent<Image>();
        image->SetSprite(poster);
        VideoPlayer& player = object.AddComponent<VideoPlayer>();
        player.clip = std::make_shared<VideoClip>(std::move(file), "video/promo.ogv");
        player.targetImage = image;
        player.isLooping = loop;
        return player;
    }
    // The zero passed to the clock does not hold time still: the fixed-step runtime moves on by
    // 1/60 s a frame. The closing phases follow the logic phases, as in a whole frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.GetClock().BeginFrame(0);
            runtime.RunLogicPhases();
            runtime.RunClosingPhases();
        }
    }

    NullRenderDevice device{{540, 960}};
    Graphics graphics{device, RUBOUT_SOURCE_DIR "/content/shaders"};
    Runtime runtime{true};
    std::shared_ptr<Sprite> poster = Sprite::Whole(Texture::FromImage({2, 2, std::vector<std::uint8_t>(16, 255)}));
    // The scene object owns the image; this is a plain pointer to it, null until MakePlayer() has
    // run.
    Image* image = nullptr;
};

TEST_F(VideoPlayerTest, APausedPlayerHoldsItsFirstFrameAndAPlayingOneFollowsTheClock) {
    VideoPlayer& player = MakePlayer(testing::ShippedClipBytes());
    player.Play();
    player.Pause();
    Frames(30);
    EXPECT_EQ(player.FrameShown(), 0);
    EXPECT_NE(image->GetSprite(), poster) << "the first frame replaced the poster";
    // The poster is 2 pixels wide, so a width of 480 shows that the picture comes from the clip.
    EXPECT_EQ(image->GetSprite()->GetTexture()->Width(), 480);

    player.Play();
    Frames(60);  // one second at 60 frames per second, 24 video frames
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.FrameShown(), 24, 1);
    player.Pause();
    const std::int64_t held = player.FrameShown();
    Frames(30);
    EXPECT_EQ(player.FrameShown(), held);
}

TEST_F(VideoPlayerTest, ALoopingPlayerGoesOnPastTheClipsEnd) {
    VideoPlayer& player = MakePlayer(testing::ShippedClipBytes());
    player.Play();
    Frames(60 * 9);  // the clip is 8 s long
    EXPECT_TRUE(player.IsPlaying());
    // The number counts on across the loop instead of starting again at 0: nine seconds at 24
    // frames per second come to about 216, past the 192 frames of one round.
    EXPECT_GT(player.FrameShown(), 8 * 24);
    EXPECT_FALSE(player.Failed());
}

TEST_F(VideoPlayerTest, APlayerThatDoesNotLoopStopsOnTheLastFrame) {
    VideoPlayer& player = MakePlayer(testing::ShippedClipBytes(), false);
    player.Play();
    Frames(60 * 9);
    EXPECT_FALSE(player.IsPlaying());
    // Frames count from 0, so the last of 8 * 24 = 192 is 191.
    EXPECT_EQ(player.FrameShown(), 8 * 24 - 1);
}

TEST_F(VideoPlayerTest, ATruncatedClipLogsOnceShowsThePosterAndTheGameGoesOn) {
    const std::size_t half = testing::ShippedClipBytes().size() / 2;
    VideoPlayer& player = MakePlayer(testing::TruncatedClip(half));
    // The error count is shared by the whole process, so the test compares it with its value
    // before playing.
    const std::size_t errorsBefore = Log::ErrorCount();
    player.Play();
    // Eight seconds cover the full length of the clip, so playback must come to the cut at half
    // the file.
    Frames(60 * 8);
    EXPECT_TRUE(player.Failed());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(image->GetSprite(), poster);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
    player.Play();  // asking again changes nothing and logs nothing more
    Frames(10);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
    EXPECT_EQ(image->GetSprite(), poster);
}

// No value is checked: the test passes by reaching its end, through the destruction and two more
// frames, without a crash or a hang.
TEST_F(VideoPlayerTest, APlayerDestroyedWhileItDecodesStopsItsThread) {
    VideoPlayer& player = MakePlayer(testing::ShippedClipBytes());
    player.Play();
    Frames(2);
    runtime.Scenes().Destroy(player.GetObject());
    Frames(2);
    SUCCEED();
}

}  // namespace
}  // namespace platform
