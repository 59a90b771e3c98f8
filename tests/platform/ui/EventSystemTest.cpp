/*
 * Feeds pointer events into a scene and compares the exact order of the callbacks that come out.
 * The fixture sets two 500 x 500 images side by side, Left from x = 0 and Right from x = 500, each
 * with a Recorder that appends to one shared log. Press, Move and Release each run a whole frame,
 * so the log can be compared straight after them. The area above y = 500 is empty and serves as
 * the place where the pointer hits nothing.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
namespace {

using testing::UiScene;
using Log = std::vector<std::string>;

// Writes "<object> <event>" for every event it receives.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    // Holds a reference, not a copy. The fixture's log is destroyed before the runtime in its base
    // class, so a Recorder must not write while the runtime is being torn down.
    explicit Recorder(Log& log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }

private:
    void Write(const char* event) { log_.push_back(GetObject().Name() + " " + event); }
    Log& log_;
};

class EventSystemTest : public UiScene {
protected:
    // The body runs once all members exist, so the log is ready before a Recorder refers to it.
    // The frame without pointer events must leave the log empty, as the tests compare it from its
    // first entry.
    EventSystemTest() {
        left.GetObject().AddComponent<Recorder>(log);
        right.GetObject().AddComponent<Recorder>(log);
        Frame();
    }

    Log log;
    Image& left = AddImage(canvas, "Left", {0, 0}, {500, 500});
    Image& right = AddImage(canvas, "Right", {500, 0}, {500, 500});
};

TEST_F(EventSystemTest, ATapOnAnElementEntersPressesReleasesClicksAndExits) {
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(log, (Log{"Left enter", "Left down", "Left up", "Left click", "Left exit"}));
}

TEST_F(EventSystemTest, ThePointerUpGoesToThePressedElementWhereverThePointerIsLifted) {
    Press({100, 100});
    Move({700, 100});
    Release({700, 100});
    // The exit comes before the up because the pointer left during the drag. Right gets neither an
    // up nor a click: the press began on Left, and a click needs both ends on the same element.
    EXPECT_EQ(log, (Log{"Left enter", "Left down", "Left exit", "Right enter", "Left up", "Right exit"}));
}

TEST_F(EventSystemTest, AQuickTapWithinOneFrameIsStillDelivered) {
    // Both events sit in one frame's list, so comparing the pointer's state between frames would
    // miss the tap. The log must match that of a tap spread over two frames.
    Frame({{PointerEvent::Kind::Down, {100, 100}}, {PointerEvent::Kind::Up, {100, 100}}});
    EXPECT_EQ(log, (Log{"Left enter", "Left down", "Left up", "Left click", "Left exit"}));
}

TEST_F(EventSystemTest, EventsOnAnElementWithoutHandlersBubbleToTheNearestParentWithOne) {
    // The label covers (50, 50) and lies over Left, so it is the element hit; Left's Recorder is
    // the nearest one going up from it.
    Image& label = AddImage(left.GetObject(), "Label", {0, 0}, {100, 100});
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(log, (Log{"Left enter", "Left down", "Left up", "Left click", "Left exit"}));
    EXPECT_EQ(label.GetObject().GetComponent<Recorder>(), nullptr);
}

TEST_F(EventSystemTest, AReleaseOverNothingStillEndsThePressWithoutAClick) {
    Press({100, 100});
    Release({100, 1500});
    // Here the up precedes the exit, as the pointer leaves Left and lifts in the same event.
    EXPECT_EQ(log, (Log{"Left enter", "Left down", "Left up", "Left exit"}));
    EXPECT_EQ(events.PressedObject(), nullptr);
}

TEST_F(EventSystemTest, ReportsWhetherThePointerIsOverAnElement) {
    Move({100, 100});
    EXPECT_TRUE(events.IsPointerOverElement());
    Move({100, 1500});
    EXPECT_FALSE(events.IsPointerOverElement());
}

// Reads the log in its update, as the game's input area is read by the eraser.
struct UpdateWatcher : Component {
    explicit UpdateWatcher(Log& log) : log_(log) {}
    void OnUpdate() override { log_.push_back("update"); }
    Log& log_;
};

TEST_F(EventSystemTest, EventsArriveInTheInputPhaseBeforeAnyComponentUpdates) {
    // The watcher is made before the event system, so it is updated first.
    runtime.Scenes().DestroyImmediate(events.GetObject());
    runtime.Scenes().ActiveScene().CreateRoot("Watcher").AddComponent<UpdateWatcher>(log);
    // From here on the fixture's events reference names a destroyed component, so this test must
    // not use it.
    runtime.Scenes().ActiveScene().CreateRoot("Later").AddComponent<EventSystem>();
    Frame();
    // Drops the "update" written by the frame above; what remains is from the press frame alone.
    log.clear();
    Press({100, 100});
    EXPECT_EQ(log, (Log{"Left enter", "Left down", "update"}));
}

TEST_F(EventSystemTest, OnlyOneEventSystemDeliversEvents) {
    runtime.Scenes().ActiveScene().CreateRoot("Second").AddComponent<EventSystem>();
    Press({100, 100});
    // With two systems delivering, each entry would appear twice.
    EXPECT_EQ(log, (Log{"Left enter", "Left down"}));
}

}  // namespace
}  // namespace platform
