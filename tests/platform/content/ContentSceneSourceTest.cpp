// Scenes from content: a scene load swaps in the scene file's roots, wired.
#include "ContentWorld.h"

#include "platform/content/ContentSceneSource.h"

namespace contenttest {
namespace {

// The base class supplies the runtime and the catalogue; this fixture writes one scene file and
// hands the scene source to the runtime.
class ContentSceneSourceTest : public ContentWorld {
protected:
    ContentSceneSourceTest() {
        Write("scenes/Small.json", R"({ "roots": [
          { "name": "Canvas", "children": [ { "name": "Bar", "components": [ { "type": "Marker" } ] } ] },
          { "name": "Loader", "components": [ { "type": "Follower", "target": "Canvas/Bar", "marker": "Canvas/Bar" } ] }
        ] })");
        runtime.Scenes().SetSceneSource(&scenes);
    }

    // The base constructor has already created the catalogue when this member is initialised, so
    // the dereference is valid.
    ContentSceneSource scenes{*catalogue};
};

TEST_F(ContentSceneSourceTest, LoadingASceneReplacesTheActiveSceneWithItsWiredRoots) {
    // A handle can still be asked after the swap, when a plain reference to the destroyed root
    // would dangle.
    const Handle<SceneObject> old(runtime.Scenes().ActiveScene().CreateRoot("Old"));

    auto load = runtime.Scenes().LoadSceneAsync("Small");
    ASSERT_TRUE(RunFramesUntil([&] { return load->IsDone(); }));

    EXPECT_FALSE(load->Failed());
    Scene& active = runtime.Scenes().ActiveScene();
    EXPECT_EQ(active.Name(), "Small");
    EXPECT_FALSE(old.IsAlive());
    ASSERT_EQ(active.RootCount(), 2u);
    const Follower& follower = *active.Find("Loader")->GetComponent<Follower>();
    EXPECT_EQ(follower.target.Get(), active.Find("Canvas/Bar")) << "scene paths start at a root's name";
    // OnCreated sets this flag, so it shows that the references into the other root were filled in
    // before the lifecycle began, not merely by the end of the load.
    EXPECT_TRUE(follower.wiredAtCreation);
    EXPECT_EQ(catalogue->CachedAssetCount(), 1u);
    // The load and the new roots are both still around here, so reaching zero shows that neither
    // keeps the template in use.
    catalogue->UnloadUnusedAssets();
    EXPECT_EQ(catalogue->CachedAssetCount(), 0u) << "the scene file's template is released once its roots are taken";
}

TEST_F(ContentSceneSourceTest, AMissingSceneFailsItsLoadAndKeepsTheActiveScene) {
    const Handle<SceneObject> old(runtime.Scenes().ActiveScene().CreateRoot("Old"));

    auto load = runtime.Scenes().LoadSceneAsync("Nowhere");
    ASSERT_TRUE(RunFramesUntil([&] { return load->IsDone(); }));

    EXPECT_TRUE(load->Failed());
    EXPECT_TRUE(old.IsAlive());
}

}  // namespace
}  // namespace contenttest
