// Instantiating templates: wiring before the lifecycle, independent instances.
#include "ContentWorld.h"

#include "platform/content/Instantiate.h"

namespace contenttest {
namespace {

class InstantiateTest : public ContentWorld {
protected:
    InstantiateTest() {
        Write("prefabs/Stage.json", R"({
          "name": "Stage",
          "components": [ { "type": "Follower", "target": "Picture/Cloud", "marker": "Picture" } ],
          "children": [ { "name": "Picture", "components": [ { "type": "Marker" } ],
                          "children": [ { "name": "Cloud" } ] } ]
        })");
        // Content is indexed once, at the first load: every file is written before it.
        Write("prefabs/Vase.json", R"({ "name": "Vase", "components": [ { "type": "Fragile" } ],
                                        "children": [ { "name": "Shard" } ] })");
        // Loaded here for the tests that share the Stage template; those tests assert its success
        // themselves before they use the asset.
        handle = LoadNow("prefabs/Stage");
    }

    LoadHandle handle;
};

TEST_F(InstantiateTest, ReferencesAreFilledInBeforeOnCreatedRuns) {
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    SceneObject& stage = Instantiate(handle.Asset());
    EXPECT_TRUE(stage.GetComponent<Follower>()->wiredAtCreation);
}

TEST_F(InstantiateTest, InstancesAreIndependentAndGoWhereTheyAreAsked) {
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    SceneObject& holder = runtime.Scenes().ActiveScene().CreateRoot("Holder");
    SceneObject& first = Instantiate(handle.Asset(), &holder);
    SceneObject& second = Instantiate(handle.Asset());

    EXPECT_EQ(first.Parent(), &holder);
    EXPECT_EQ(second.Parent(), nullptr);
    EXPECT_EQ(second.GetScene(), &runtime.Scenes().ActiveScene());
    // Copied out of the component, because the Follower that holds it is destroyed together with
    // first below.
    const Handle<SceneObject> firstCloud = first.GetComponent<Follower>()->target;
    const Follower& secondFollower = *second.GetComponent<Follower>();
    // Find starts below the object it is called on, so each instance is compared with its own
    // Cloud and a reference into the other copy would fail.
    EXPECT_EQ(firstCloud.Get(), first.Find("Picture/Cloud"));
    EXPECT_EQ(secondFollower.target.Get(), second.Find("Picture/Cloud"));

    runtime.Scenes().DestroyImmediate(first);
    EXPECT_FALSE(firstCloud.IsAlive());
    EXPECT_TRUE(secondFollower.target.IsAlive());
    EXPECT_TRUE(secondFollower.marker.IsAlive());
}

TEST_F(InstantiateTest, AnInstanceThatFailsToBuildLeavesNothingBehind) {
    // Counts how often the component is read: the load may use up the first build, which passes,
    // and the build made by Instantiate is then the second, which fails.
    int builds = 0;
    // The type is registered before the load that needs it. The reader captures a local by
    // reference, so nothing may build a Fragile after this test returns.
    registry.Register<Marker>("Fragile", [&builds](Marker&, const nlohmann::json&, ContentReader& in) {
        if (++builds > 1) in.Fail("mood", "breaks on the second build");
    });
    LoadHandle vase = LoadNow("prefabs/Vase");
    ASSERT_TRUE(vase.Succeeded()) << vase.Error();
    // Both counts are taken after the load, so that objects the template itself may hold are not
    // mistaken for leftovers of the failed instance.
    const std::size_t objectsBefore = Object::LiveCount();
    const std::size_t rootsBefore = runtime.Scenes().ActiveScene().RootCount();

    EXPECT_THROW(Instantiate(vase.Asset()), ContentError);

    // The object count would also reveal a leftover that never became a root, such as a detached
    // Shard, which the root count alone would miss.
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
    EXPECT_EQ(runtime.Scenes().ActiveScene().RootCount(), rootsBefore);
}

}  // namespace
}  // namespace contenttest
