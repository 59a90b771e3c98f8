/*
 * Drives a Runtime frame by frame and compares the callbacks that components receive with an
 * expected log. Probe components append tagged entries to one shared list, which the fixture
 * clears before each test, and Frame() runs the clock, the logic phases and the closing phases in
 * that order. Destruction and scene changes asked for between frames take effect only during a
 * later Frame(), so tests check the state on both sides of that call. Further tests cover handles,
 * hierarchy searches, reparenting and a scene load fed by a fake source whose readiness the test
 * controls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
namespace {

// Kept outside the components because the log is read after they have been destroyed.
std::vector<std::string> g_calls;

// The tag tells several probes apart in the shared log: tag "c" yields entries such as
// "c.enabled".
struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void OnCreated() override { g_calls.push_back(tag + ".created"); }
    void OnEnabled() override { g_calls.push_back(tag + ".enabled"); }
    void OnStart() override { g_calls.push_back(tag + ".start"); }
    void OnUpdate() override { g_calls.push_back(tag + ".update"); }
    void OnAfterFrame() override { g_calls.push_back(tag + ".after"); }
    void OnDisabled() override { g_calls.push_back(tag + ".disabled"); }
    void OnDestroyed() override { g_calls.push_back(tag + ".destroyed"); }
};

struct Thrower : Component {
    void OnUpdate() override { throw std::runtime_error("update failed"); }
};

class Lifecycle : public ::testing::Test {
protected:
    // The fixture members are built before SetUp() runs, so this also drops whatever an earlier
    // test's teardown logged.
    void SetUp() override { g_calls.clear(); }
    void Frame() {
        runtime.GetClock().BeginFrame(0);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }
    Runtime runtime{true};
    // Looked up on each call, not cached, because a finished load replaces the active scene.
    Scene& scene() { return runtime.Scenes().ActiveScene(); }
};

TEST_F(Lifecycle, CallbacksRunInTheirOrderAcrossFramesAndDestruction) {
    SceneObject& object = scene().CreateRoot("o");
    object.AddComponent<Probe>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.created", "p.enabled"}));
    Frame();
    Frame();
    // Only queues the removal. The third Frame() still delivers update and after, and then
    // disabled and destroyed, which is why the expected log holds three update/after pairs but a
    // single start.
    runtime.Scenes().Destroy(object);
    EXPECT_TRUE(Handle<SceneObject>(object)) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.created", "p.enabled", "p.start", "p.update", "p.after",
                                                 "p.update", "p.after", "p.update", "p.after", "p.disabled",
                                                 "p.destroyed"}));
}

TEST_F(Lifecycle, ADetachedTreeRunsNothingUntilAttachedToAnActiveParent) {
    auto tree = SceneObject::Create("tree");
    tree->AddComponent<Probe>("root");
    SceneObject& child = tree->CreateChild("child");
    child.AddComponent<Probe>("child");
    // Switched off while still detached, so attaching the tree must reach the root's probe and
    // pass over this one.
    child.SetActive(false);
    EXPECT_TRUE(g_calls.empty());
    scene().AddRoot(std::move(tree));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root.created", "root.enabled"}));
    child.SetActive(true);
    // Looks at the last entry only; the child's creation callback is not checked here.
    EXPECT_EQ(g_calls.back(), "child.enabled");
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesItWithoutRecreating) {
    SceneObject& parent = scene().CreateRoot("parent");
    parent.CreateChild("child").AddComponent<Probe>("c");
    // Drops the created and enabled entries, so a second creation on reactivation would show up in
    // the comparison.
    g_calls.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.disabled", "c.enabled"}));
}

TEST_F(Lifecycle, ADisabledComponentGetsNoUpdatesAndNoStartUntilEnabled) {
    Probe& probe = scene().CreateRoot("o").AddComponent<Probe>();
    // The probe was enabled when it was added, so this logs a disable, which the next line clears.
    // The start is still owed at that point and comes in the first frame after enabling, ahead of
    // that frame's update.
    probe.SetEnabled(false);
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.enabled", "p.start", "p.update", "p.after"}));
}

TEST_F(Lifecycle, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    SceneObject& object = scene().CreateRoot("o");
    // Added before the probe, so that the probe's update has to come through after a failure on
    // the same object.
    object.AddComponent<Thrower>();
    object.AddComponent<Probe>();
    // The counter is reached through a static call and may already hold errors from other tests,
    // so only the difference is compared.
    const auto errors = Log::ErrorCount();
    Frame();
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "p.update"), g_calls.end());
}

TEST_F(Lifecycle, HandlesReadEmptyOnceTheTargetIsDestroyedAndThrowWhenUsed) {
    SceneObject& object = scene().CreateRoot("o");
    // Handles are taken while the object lives. The plain reference must not be used after the
    // Frame() below, whereas the handles can still be asked.
    Handle<Probe> probe = &object.AddComponent<Probe>();
    Handle<SceneObject> handle = object;
    Handle<Probe> never;
    runtime.Scenes().Destroy(object);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->tag.size(), EmptyHandleError);
    // A handle that was never assigned fails in the same way as one whose target has gone.
    EXPECT_THROW(*never, EmptyHandleError);
    // A new object in the freed slot is not mistaken for the old one.
    scene().CreateRoot("reuse");
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, FindsComponentsAndObjectsAcrossTheHierarchy) {
    SceneObject& root = scene().CreateRoot("Root");
    SceneObject& picture = root.CreateChild("Picture");
    SceneObject& cloud = picture.CreateChild("Cloud");
    Probe& deep = cloud.AddComponent<Probe>("deep");
    Probe& top = root.AddComponent<Probe>("top");
    EXPECT_EQ(root.Find("Picture/Cloud"), &cloud);
    EXPECT_EQ(scene().Find("Root/Picture/Cloud"), &cloud);
    EXPECT_EQ(root.Find("Picture/Nope"), nullptr);
    // The search starts at the object itself, so cloud finds its own probe before the one on root.
    // Picture has none and gets root's.
    EXPECT_EQ(cloud.GetComponentInParent<Probe>(), &deep);
    EXPECT_EQ(picture.GetComponentInParent<Probe>(), &top);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 2u);
    picture.SetActive(false);
    // Cloud is hidden by its inactive parent although its own flag was not touched, leaving root's
    // probe alone. Passing true includes inactive objects again.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPositionWhenAsked) {
    SceneObject& a = scene().CreateRoot("a");
    a.GetTransform().SetLocalPosition({10, 0, 0});
    a.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& b = scene().CreateRoot("b");
    b.GetTransform().SetLocalPosition({4, 6, 0});
    b.SetParent(&a);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 4);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().y, 6);
    // World x stays 4, so the local value is (4 - 10) / 2 = -3: the parent's offset is taken off
    // first, then its scale divided out. Back again: 10 + 2 * -3 = 4.
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, -3);
    EXPECT_EQ(&b.Root(), &a);
}

struct Persistent : Component {};

// A load that stays pending until the test sets ready. TakeRoots() builds a detached root and
// passes its ownership to the caller.
class FakeScene : public PendingScene {
public:
    bool ready = false;
    bool IsReady() override { return ready; }
    float Progress() override { return ready ? 1.0f : 0.5f; }
    std::vector<std::unique_ptr<SceneObject>> TakeRoots() override {
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(SceneObject::Create("NewRoot"));
        return roots;
    }
};

class FakeSource : public SceneSource {
public:
    // Non-owning: BeginLoad() gives the scene away, so this may be used only while the load is
    // still pending.
    FakeScene* last = nullptr;
    // The requested name is ignored here, so the "Game" the test later reads from the active scene
    // comes from the load request, not from this source.
    std::unique_ptr<PendingScene> BeginLoad(const std::string&) override {
        auto scene = std::make_unique<FakeScene>();
        last = scene.get();
        return scene;
    }
};

TEST_F(Lifecycle, ASceneLoadReplacesTheActiveSceneOnceReadyAndKeepsPersistentObjects) {
    FakeSource source;
    runtime.Scenes().SetSceneSource(&source);
    Handle<SceneObject> old = scene().CreateRoot("Old");
    SceneObject& kept = scene().CreateRoot("Kept");
    kept.AddComponent<Probe>("kept");
    runtime.Scenes().KeepAcrossScenes(kept);
    auto load = runtime.Scenes().LoadSceneAsync("Game");
    // With ready still false, a whole frame must leave the old scene and its objects in place.
    Frame();
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(old);
    source.last->ready = true;
    // Cleared just before the frame that swaps scenes, so the final count covers the swap itself.
    g_calls.clear();
    Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(old);
    EXPECT_EQ(scene().Name(), "Game");
    ASSERT_NE(scene().Find("NewRoot"), nullptr);
    EXPECT_TRUE(Handle<SceneObject>(kept));
    EXPECT_TRUE(kept.ActiveInHierarchy());
    // The kept object must move over without being switched off on the way, not merely end up
    // active.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "kept.disabled"), 0);
}

}  // namespace
}  // namespace platform
