/*
 * Feeds raw pointer and focus events through Collect and checks that focus changes the away state
 * without being passed on as a pointer event.
 */
#include "platform/engine/FrameInput.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Type = InputEvent::Type;

TEST(FrameInput, FollowsThePlayerGoingAwayAndComingBackWhilePointerEventsPassAsBefore) {
    FrameInput input({540, 960}, {});
    EXPECT_FALSE(input.IsAway());

    const auto events = input.Collect(0, {{Type::PointerDown, {10, 900}}, {Type::FocusLost, {}}});
    EXPECT_TRUE(input.IsAway());
    ASSERT_EQ(events.size(), 1u) << "going away is no pointer event";
    // The frame is 960 high and y is flipped: 960 - 900 = 60, with x unchanged.
    EXPECT_EQ(events[0].position, (Vec2{10, 60}));

    input.Collect(1, {});
    EXPECT_TRUE(input.IsAway()) << "away until the player is back";
    input.Collect(2, {{Type::FocusGained, {}}});
    EXPECT_FALSE(input.IsAway());
    EXPECT_FALSE(input.QuitRequested());
}

}  // namespace
}  // namespace platform
