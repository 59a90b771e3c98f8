/*
 * Checks which game notifications make the phone vibrate and that the player's setting is
 * respected. The fixture connects the manager to an event hub and the stored settings, and haptics
 * are recorded to a temporary file instead of being felt. Each test raises notifications and
 * counts the recorded pulses.
 */
#include "services/VibrationManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/haptics/HapticsSystem.h"

namespace rubout {
namespace {

// Pulses counted the way a headless run records them.
class VibrationManagerTest : public ::testing::Test {
protected:
    VibrationManagerTest() {
        std::filesystem::remove(recordFile);
        // The constant frame number makes each light pulse the line "0 light", the exact text that
        // Pulses looks for.
        haptics.RecordTo(std::make_unique<platform::FrameRecorder>(recordFile, [] { return 0; }));
        hub.Init();
        data.eventManager = &hub;
        data.settings = &store;
        vibration.eventManager = &hub;
        vibration.dataManager = &data;
        // Init comes last, once the manager has its hub and data and the hub is itself
        // initialised.
        vibration.Init();
    }
    ~VibrationManagerTest() override { std::filesystem::remove(recordFile); }

    // Counts over the whole file on each call, so the result is a running total for the test and
    // not the pulses since the last call. If the file does not exist, the loop never runs and the
    // count is 0.
    int Pulses() const {
        std::ifstream in(recordFile);
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line == "0 light";
        return count;
    }

    std::filesystem::path recordFile =
        std::filesystem::temp_directory_path() / ("rubout-haptics-" + std::to_string(::getpid()) + ".txt");
    platform::HapticsSystem haptics{platform::HapticsDevice::None};
    platform::StoredSettings store;
    EventManager hub;
    DataManager data;
    VibrationManager vibration;
};

TEST_F(VibrationManagerTest, EveryStepAndEveryWinGivesExactlyOnePulse) {
    hub.erasingEvents.OnStepWon.Raise();
    hub.erasingEvents.OnStepWon.Raise();
    EXPECT_EQ(Pulses(), 2);
    hub.erasingEvents.OnLevelWon.Raise();
    EXPECT_EQ(Pulses(), 3);
}

TEST_F(VibrationManagerTest, VibrationOffGivesNoPulseAndSwitchingItOnBetweenTwoStepsGivesTheNextOne) {
    // The setting changes after Init and takes effect at the next notification, in both
    // directions. The events muted here are not made up for later: the total after switching on is
    // 1, not 3.
    data.SetVibroOn(false);
    hub.erasingEvents.OnStepWon.Raise();
    hub.erasingEvents.OnLevelWon.Raise();
    EXPECT_EQ(Pulses(), 0);
    data.SetVibroOn(true);
    hub.erasingEvents.OnStepWon.Raise();
    EXPECT_EQ(Pulses(), 1);
}

TEST_F(VibrationManagerTest, OtherNotificationsGiveNoPulse) {
    ErasingEvents& erasing = hub.erasingEvents;
    for (platform::Notification* other : {&erasing.OnLevelStarted, &erasing.OnAttemptCanceled,
                                          &erasing.OnLevelFinished, &erasing.OnStrokeBlocked})
        other->Raise();
    EXPECT_EQ(Pulses(), 0);
}

}  // namespace
}  // namespace rubout
