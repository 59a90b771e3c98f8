/*
 * Checks how Routine runs one coroutine at a time for a component: when the steps run, when OnEnd
 * is raised and what cuts a sequence short. The coroutines count their own steps, so a count that
 * stays low shows a stopped sequence, while the fixture counts the calls of OnEnd.
 */
#include "ui/Routine.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

class Owner : public platform::Component {};

// STEPS steps, one per frame, each counted in COUNT.
platform::FrameRoutine Counting(int steps, int& count) {
    for (int i = 0; i < steps; ++i) {
        ++count;
        co_await platform::NextFrame{};
    }
}

class RoutineTest : public testing::GameUiWorld {
protected:
    RoutineTest() {
        routine.OnEnd = [this] {
            ++ends;
            // Active() is sampled inside the callback, since it is false again by the time a test
            // can look.
            activeDuringOnEnd.push_back(routine.Active());
        };
        Frame();
    }

    Owner& owner = ActiveScene().CreateRoot("Owner").AddComponent<Owner>();
    Routine routine{owner};
    int ends = 0;
    std::vector<bool> activeDuringOnEnd;
};

TEST_F(RoutineTest, ASequenceRunToItsEndRaisesOnEndWhileStillActiveThenGoesIdle) {
    int count = 0;
    routine.Start(Counting(3, count));
    EXPECT_EQ(count, 1) << "the first step runs inside Start";
    EXPECT_TRUE(routine.Active());
    // Two frames bring the count from 1 to 3, and the third resumes past the last wait and so ends
    // the sequence.
    Frames(3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(activeDuringOnEnd, std::vector<bool>{true});
    EXPECT_FALSE(routine.Active());
}

TEST_F(RoutineTest, StartingAgainStopsTheFirstSequenceWithoutOnEnd) {
    int first = 0, second = 0;
    routine.Start(Counting(3, first));
    routine.Start(Counting(5, second));
    EXPECT_TRUE(routine.Active());
    Frames(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(ends, 1);
}

TEST_F(RoutineTest, StopEndsTheSequenceWithoutOnEndAndDoesNothingWhenIdle) {
    routine.Stop();
    EXPECT_FALSE(routine.Active());
    int count = 0;
    routine.Start(Counting(3, count));
    routine.Stop();
    Frames(5);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(routine.Active());
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsTheSequenceForGood) {
    int count = 0;
    routine.Start(Counting(3, count));
    // No frame runs between the two calls, so the stop has to come from the deactivation itself.
    owner.GetObject().SetActive(false);
    owner.GetObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(RoutineTest, ASequenceRestartedFromOnEndKeepsRunning) {
    int first = 0, second = 0;
    routine.OnEnd = [&] {
        // Only the first end starts the second sequence, or it would restart for ever. Frame 1
        // ends the first and takes the new one's first step, frames 2 to 4 take the rest, and
        // frame 5 ends it.
        if (++ends == 1) routine.Start(Counting(4, second));
    };
    routine.Start(Counting(1, first));
    Frames(10);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(routine.Active());
}

TEST_F(RoutineTest, ASequenceWithoutWaitsEndsInsideStart) {
    int count = 0;
    routine.Start(Counting(0, count));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(routine.Active());
}

}  // namespace
}  // namespace rubout
