/*
 * Exercises a list of handlers that Raise() calls in attach order. Handlers are either member
 * functions bound to an object or inline callables identified by a target and a name, and Detach()
 * uses that same identity to find them. Several tests change the list, or destroy a target, before
 * or during a raise. They fix which handlers still run, when additions and removals take effect,
 * and what remains in the list afterwards.
 */
#include "platform/runtime/Notification.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
namespace {

// Each method adds one letter, so the string shows both the order and the number of calls.
struct Recorder {
    std::string calls;
    void A() { calls += "a"; }
    void B() { calls += "b"; }
};

TEST(Notification, RaisesHandlersInAttachOrderAndTwiceWhenAttachedTwice) {
    Notification n;
    Recorder r;
    n.Attach(r, &Recorder::A);
    n.Attach(r, &Recorder::B);
    n.Attach(r, &Recorder::A);
    n.Raise();
    EXPECT_EQ(r.calls, "aba");
}

TEST(Notification, DetachRemovesTheLastEqualHandlerOnly) {
    Notification n;
    // Two targets with the same method: detaching from r must leave the entry of other alone.
    Recorder r, other;
    n.Attach(r, &Recorder::A);
    n.Attach(r, &Recorder::B);
    n.Attach(r, &Recorder::A);
    n.Attach(other, &Recorder::A);
    // Each call removes one entry, so it takes two to clear both A handlers of r and leave "b".
    n.Detach(r, &Recorder::A);
    n.Detach(r, &Recorder::A);
    n.Detach(r, &Recorder::A);  // none left: nothing changes
    n.Raise();
    EXPECT_EQ(r.calls, "b");
    EXPECT_EQ(other.calls, "a");
}

TEST(Notification, InlineHandlersAreIdentifiedByTargetAndName) {
    Notification n;
    std::string calls;
    int owner = 0;
    n.Attach(&owner, "first", [&] { calls += "1"; });
    n.Attach(&owner, "second", [&] { calls += "2"; });
    n.Detach(&owner, "first");
    // The name matches but the target differs, so "second" stays attached.
    n.Detach(nullptr, "second");  // another target: not equal
    n.Raise();
    EXPECT_EQ(calls, "2");
}

TEST(Notification, RaiseWorksOnTheListAsItWasWhenItBegan) {
    Notification n;
    std::string calls;
    int self = 0, late = 0;
    // The first raise walks the original two entries and gives "sa", even though the handler
    // removes itself and adds "late" meanwhile. The list is then "after", "late", so the second
    // raise appends "al".
    n.Attach(&self, "detaches itself", [&] {
        calls += "s";
        n.Detach(&self, "detaches itself");
        n.Attach(&late, "late", [&] { calls += "l"; });
    });
    n.Attach(&self, "after", [&] { calls += "a"; });
    n.Raise();
    EXPECT_EQ(calls, "sa");
    n.Raise();
    EXPECT_EQ(calls, "saal");
}

TEST(Notification, AFailingHandlerEndsTheRaiseAndReachesTheRaiser) {
    Notification n;
    std::string calls;
    int t = 0;
    n.Attach(&t, "1", [&] { calls += "1"; });
    // The exception is not swallowed: it leaves Raise() and the third handler is not reached.
    n.Attach(&t, "fails", [] { throw std::runtime_error("boom"); });
    n.Attach(&t, "3", [&] { calls += "3"; });
    EXPECT_THROW(n.Raise(), std::runtime_error);
    EXPECT_EQ(calls, "1");
}

TEST(Notification, RaisingWithoutHandlersDoesNothing) {
    Notification n;
    EXPECT_NO_THROW(n.Raise());
    EXPECT_EQ(n.HandlerCount(), 0u);
}

struct Listener : Component {
    int calls = 0;
    void Heard() { ++calls; }
};

TEST(Notification, HandlersOfADestroyedComponentAreDroppedAndTheOthersStillRun) {
    Runtime runtime;
    Notification n;
    SceneObject& object = runtime.Scenes().ActiveScene().CreateRoot("listener");
    Listener& listener = object.AddComponent<Listener>();
    SceneObject& other = runtime.Scenes().ActiveScene().CreateRoot("other");
    Listener& stays = other.AddComponent<Listener>();
    n.Attach(listener, &Listener::Heard);
    // The inline form names the component as its target too, so it must go stale together with the
    // member handler. Otherwise the lambda would write through a dangling reference.
    n.Attach(&listener, "inline", [&listener] { ++listener.calls; });
    n.Attach(stays, &Listener::Heard);
    n.Raise();
    EXPECT_EQ(listener.calls, 2);
    // Destroys at once, without waiting for a frame, so both handlers of listener are stale by the
    // next raise. That raise drops them, leaving one of three.
    runtime.Scenes().DestroyImmediate(object);
    EXPECT_NO_THROW(n.Raise());
    EXPECT_EQ(stays.calls, 2) << "the handler after the stale ones still runs";
    EXPECT_EQ(n.HandlerCount(), 1u);
}

TEST(Notification, AHandlerWhoseTargetAnEarlierHandlerDestroysIsSkipped) {
    Runtime runtime;
    Notification n;
    SceneObject& object = runtime.Scenes().ActiveScene().CreateRoot("listener");
    Listener& listener = object.AddComponent<Listener>();
    int after = 0;
    // Runs first and destroys the target of the next entry in the middle of the raise. Being alive
    // when the raise began is therefore not enough; the target has to be checked just before its
    // call. Raise only once here, since a second run would use the destroyed object.
    n.Attach(&runtime, "destroy", [&] { runtime.Scenes().DestroyImmediate(object); });
    n.Attach(listener, &Listener::Heard);
    n.Attach(&after, "after", [&after] { ++after; });
    EXPECT_NO_THROW(n.Raise());
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace platform
