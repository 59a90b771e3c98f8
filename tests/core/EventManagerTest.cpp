/*
 * Checks the hub of notifications: which handlers survive EventManager::Init, that the
 * notifications are separate from each other, and in what order a finished stage raises them. Two
 * tables list the notifications inside the groups and those directly on the hub, because Init
 * treats them differently: it drops handlers of the former and keeps those of the latter. Recorded
 * handlers write their tag into one call log, which the tests compare with the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {
namespace {

using platform::Notification;

// Holds a function that finds the notification in a given hub rather than a reference, since the
// tables are built before a test's hub exists.
struct NamedNotification {
    const char* name;
    Notification& (*of)(EventManager&);
};

// The lambda captures nothing, so it converts to the plain function pointer in the struct, and
// #field makes the logged name match the member.
#define RUBOUT_GROUP(group, field) NamedNotification{#field, [](EventManager& hub) -> Notification& { return hub.group.field; }}
#define RUBOUT_TOP(field) NamedNotification{#field, [](EventManager& hub) -> Notification& { return hub.field; }}

const std::vector<NamedNotification> GroupNotifications = {
    RUBOUT_GROUP(erasingEvents, LoadLevel),          RUBOUT_GROUP(erasingEvents, OnLevelLoaded),
    RUBOUT_GROUP(erasingEvents, OnLevelStarted),     RUBOUT_GROUP(erasingEvents, StartGameSegment),
    RUBOUT_GROUP(erasingEvents, OnStepWon),          RUBOUT_GROUP(erasingEvents, OnLevelWon),
    RUBOUT_GROUP(erasingEvents, OnAttemptCanceled),  RUBOUT_GROUP(erasingEvents, OnLevelFinished),
    RUBOUT_GROUP(erasingEvents, OnHintClicked),      RUBOUT_GROUP(settingsEvents, VibroStateChanged),
    RUBOUT_GROUP(settingsEvents, SoundStateChanged), RUBOUT_GROUP(settingsEvents, MusicStateChanged),
    RUBOUT_GROUP(adEvents, PingResolved),            RUBOUT_GROUP(adEvents, PingFailed),
    RUBOUT_GROUP(adEvents, PingStarted),             RUBOUT_GROUP(adEvents, OnRewardVideoStarted),
    RUBOUT_GROUP(adEvents, OnRewardedReturnedTrue),  RUBOUT_GROUP(adEvents, OnRewardedReturnedFalse),
    RUBOUT_GROUP(adEvents, BadConnectionPopUp),      RUBOUT_GROUP(adEvents, NoConnectionPopUp),
};

const std::vector<NamedNotification> TopLevelNotifications = {
    RUBOUT_TOP(OnGameLoaded),     RUBOUT_TOP(OnDebugShowRequest), RUBOUT_TOP(OnDebugHideRequest),
    RUBOUT_TOP(OnUiClickedSound), RUBOUT_TOP(ShowRateUs),         RUBOUT_TOP(ChangeEraserIcon),
};

#undef RUBOUT_GROUP
#undef RUBOUT_TOP

class EventHub : public ::testing::Test {
protected:
    // Attaches a handler that writes TAG into the call log.
    void Record(Notification& notification, std::string tag) {
        // The tag is captured by value because the handler outlives this call.
        notification.Attach(this, tag, [this, tag] { calls.push_back(tag); });
    }
    EventManager hub;
    std::vector<std::string> calls;
};

TEST_F(EventHub, InitDropsEveryHandlerAttachedToAGroupBeforeIt) {
    for (const auto& notification : GroupNotifications) Record(notification.of(hub), notification.name);
    hub.Init();
    for (const auto& notification : GroupNotifications) {
        // Raising checks the behaviour and HandlerCount the bookkeeping; a handler kept but
        // skipped would pass the first check only.
        notification.of(hub).Raise();
        EXPECT_EQ(notification.of(hub).HandlerCount(), 0u) << notification.name;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventHub, InitKeepsTheTopLevelHandlersWhichThenRunBeforeLaterOnes) {
    for (const auto& notification : TopLevelNotifications) Record(notification.of(hub), notification.name);
    hub.Init();
    // OnGameLoaded now has two handlers, one from each side of Init. Its raise comes first in the
    // table, so the log opens with the older handler followed by the newer one.
    Record(hub.OnGameLoaded, "attached after Init");
    for (const auto& notification : TopLevelNotifications) notification.of(hub).Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"OnGameLoaded", "attached after Init", "OnDebugShowRequest",
                                               "OnDebugHideRequest", "OnUiClickedSound", "ShowRateUs",
                                               "ChangeEraserIcon"}));
}

// If two table entries led to the same notification, one raise would log two tags and the sequence
// would differ.
TEST_F(EventHub, EveryGroupNotificationIsItsOwn) {
    hub.Init();
    for (const auto& notification : GroupNotifications) Record(notification.of(hub), notification.name);
    std::vector<std::string> expected;
    for (const auto& notification : GroupNotifications) {
        notification.of(hub).Raise();
        expected.push_back(notification.name);
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(EventHub, FinishStageRaisesOnLevelFinishedBeforeLoadLevel) {
    hub.Init();
    // Attached in the opposite order to the expected one, so the log reflects the order of the
    // raises and not that of the attaching.
    Record(hub.erasingEvents.LoadLevel, "LoadLevel");
    Record(hub.erasingEvents.OnLevelFinished, "OnLevelFinished");
    hub.erasingEvents.FinishStage();
    EXPECT_EQ(calls, (std::vector<std::string>{"OnLevelFinished", "LoadLevel"}));
}

struct PopUpStandIn : platform::Component {
    void OnFinished() {}
};

// A pop-up destroyed in play while attached used to end every later raise,
// and the next stage never loaded.
TEST_F(EventHub, APopUpDestroyedWhileAttachedDoesNotStopTheNextStage) {
    platform::Runtime runtime;
    hub.Init();
    platform::SceneObject& popUp = runtime.Scenes().ActiveScene().CreateRoot("Pop-up");
    PopUpStandIn& component = popUp.AddComponent<PopUpStandIn>();
    // The component is attached in both supported ways, by member function and by lambda with the
    // component as owner, so its destruction has to be handled for each.
    hub.erasingEvents.OnLevelFinished.Attach(component, &PopUpStandIn::OnFinished);
    hub.erasingEvents.OnLevelFinished.Attach(&component, "inline", [&component] { component.OnFinished(); });
    Record(hub.erasingEvents.OnLevelFinished, "OnLevelFinished");
    Record(hub.erasingEvents.LoadLevel, "LoadLevel");
    runtime.Scenes().DestroyImmediate(popUp);
    // Two stages are finished because the first raise after the destruction could succeed and
    // still spoil the next; each must log both tags, four in all.
    for (int stage = 0; stage < 2; ++stage) EXPECT_NO_THROW(hub.erasingEvents.FinishStage());
    EXPECT_EQ(calls, (std::vector<std::string>{"OnLevelFinished", "LoadLevel", "OnLevelFinished", "LoadLevel"}));
}

// Unlike FinishStage, StartNextStage must raise LoadLevel alone: no stage has been finished when
// the game has just loaded. OnLevelFinished is recorded only to show that it stays silent.
TEST_F(EventHub, StartNextStageOnGameLoadedLoadsTheFirstStageOfTheReplacedGroup) {
    hub.Init();
    hub.OnGameLoaded.Attach(hub.erasingEvents, &ErasingEvents::StartNextStage);
    Record(hub.erasingEvents.LoadLevel, "LoadLevel");
    Record(hub.erasingEvents.OnLevelFinished, "OnLevelFinished");
    hub.OnGameLoaded.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadLevel"}));
}

}  // namespace
}  // namespace rubout
