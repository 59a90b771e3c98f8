// Reading templates: node fields, component fields, references and the
// messages a broken template gives its author.
#include "ContentWorld.h"

#include "platform/base/Log.h"
#include "platform/content/Instantiate.h"

namespace contenttest {
namespace {

using ContentReaderTest = ContentWorld;

// "Picture/Cloud" is a path through child names. "marker" also gives an object path but stands for
// that object's Marker component, "settings" names a shared asset, and "next" is an address to be
// loaded later.
constexpr const char* kStage = R"({
  "name": "Stage",
  "components": [ { "type": "Follower", "target": "Picture/Cloud", "marker": "Picture",
                    "decoys": ["", null, "Picture/Cloud"], "speed": 3, "offset": [1, 2],
                    "settings": "Settings", "next": "stages/Later" } ],
  "children": [ { "name": "Picture", "components": [ { "type": "Marker", "id": 5 } ],
                  "children": [ { "name": "Cloud" } ] } ]
})";

TEST_F(ContentReaderTest, ReferencesReachObjectsByPathAndComponentsByType) {
    Write("prefabs/Stage.json", kStage);
    // Broken on purpose: an on-demand reference must not load with its owner.
    Write("stages/Later.json", "{ not json");
    LoadHandle handle = LoadNow("prefabs/Stage");
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();

    SceneObject& stage = Instantiate(handle.Asset());
    const Follower& follower = *stage.GetComponent<Follower>();
    SceneObject* picture = stage.Find("Picture");
    SceneObject* cloud = stage.Find("Picture/Cloud");
    // The expected objects are looked up under the instance, so a reference still pointing into
    // the template would fail.
    EXPECT_EQ(follower.target.Get(), cloud);
    EXPECT_EQ(follower.marker.Get(), picture->GetComponent<Marker>());
    EXPECT_EQ(follower.marker->id, 5);
    ASSERT_EQ(follower.decoys.size(), 3u);
    EXPECT_EQ(follower.decoys[0].Get(), &stage) << "\"\" is the root itself";
    EXPECT_FALSE(follower.decoys[1]) << "null is none";
    EXPECT_EQ(follower.decoys[2].Get(), cloud);
    EXPECT_EQ(follower.speed, 3);
    // Two numbers fill X and Y, and Z becomes 0.
    EXPECT_EQ(follower.offset, (Vec3{1, 2, 0}));
    // The field points to the fixture's own object: a shared asset is referred to, not copied.
    EXPECT_EQ(follower.settings, &settings);
    EXPECT_EQ(follower.next.address, "stages/Later");
}

TEST_F(ContentReaderTest, MissingFieldsKeepTheirDefaultsAndPresentOnesAreRead) {
    Write("prefabs/Plain.json", R"({
      "children": [
        {},
        { "name": "Moved", "active": false, "layer": 5,
          "transform": { "position": [1, 2, 3], "rotation": 90, "scale": [2, 3] },
          "components": [ { "type": "Follower", "enabled": false } ] } ]
    })");
    LoadHandle handle = LoadNow("prefabs/Plain.json");
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();

    SceneObject& root = Instantiate(handle.Asset());
    const SceneObject& plain = root.Child(0);
    // The child was written as {}, so the values checked here are the defaults, down to the name
    // "Object".
    EXPECT_EQ(plain.Name(), "Object");
    EXPECT_TRUE(plain.ActiveSelf());
    EXPECT_EQ(plain.Layer(), 0);
    EXPECT_EQ(plain.GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(plain.GetTransform().LocalEulerZ(), 0);
    EXPECT_EQ(plain.GetTransform().LocalScale(), (Vec3{1, 1, 1}));

    const SceneObject& moved = root.Child(1);
    EXPECT_FALSE(moved.ActiveSelf());
    EXPECT_EQ(moved.Layer(), 5);
    EXPECT_EQ(moved.GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(moved.GetTransform().LocalEulerZ(), 90);
    // A scale given as two numbers follows the same rule as a position: [2, 3] ends with Z at 0,
    // not at the default scale of 1.
    EXPECT_EQ(moved.GetTransform().LocalScale(), (Vec3{2, 3, 0}));
    // The component is found although its object is inactive and it is disabled itself.
    const Follower& follower = *moved.GetComponent<Follower>();
    EXPECT_FALSE(follower.IsEnabled());
    EXPECT_EQ(follower.speed, 1);
    EXPECT_FALSE(follower.target);
    EXPECT_EQ(follower.settings, nullptr);
}

// One template that must not load. The mentions are matched as separate parts, so the wording
// between them can change without breaking the test.
struct BrokenCase {
    const char* what;
    const char* json;
    std::vector<const char*> mentions;  // each must appear in the error
};

void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.what; }

class BrokenTemplateTest : public ContentWorld, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, FailsItsLoadNamingPrefabObjectAndField) {
    Write("prefabs/Broken.json", GetParam().json);
    const std::size_t errorsBefore = Log::ErrorCount();

    LoadHandle handle = LoadNow("prefabs/Broken");

    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(handle.Succeeded());
    // A failed load has no asset, and asking for it throws, so callers check Succeeded first.
    EXPECT_THROW(handle.Asset(), ContentError);
    EXPECT_GT(Log::ErrorCount(), errorsBefore) << "a failed load reaches the error log";
    for (const char* mention : GetParam().mentions)
        EXPECT_NE(handle.Error().find(mention), std::string::npos) << handle.Error();
}

// The errors lead an author to the spot: the file, the quoted path of the object, then the
// component type and field. List elements are counted from 0, so the 4 in ["", 4] is reported as
// Follower.decoys[1]. The last case refers to its own file and has to end in an error rather than
// load itself without end.
const BrokenCase kBrokenCases[] = {
    {"MissingPath",
     R"({ "name": "Stage", "children": [ { "name": "Picture",
          "components": [ { "type": "Follower", "target": "Cloud" } ] } ] })",
     {"prefabs/Broken.json", "'Stage/Picture'", "Follower.target", "'Cloud'"}},
    {"ReferencedObjectLacksTheComponent",
     R"({ "name": "Stage", "components": [ { "type": "Follower", "marker": "" } ] })",
     {"prefabs/Broken.json", "'Stage'", "Follower.marker", "has no Marker"}},
    {"UnknownComponentType",
     R"({ "name": "Stage", "children": [ { "name": "Picture", "components": [ { "type": "Sprinkler" } ] } ] })",
     {"prefabs/Broken.json", "'Stage/Picture'", "unknown component type 'Sprinkler'"}},
    {"ComponentFieldOfTheWrongType",
     R"({ "name": "Stage", "components": [ { "type": "Follower", "speed": "fast" } ] })",
     {"prefabs/Broken.json", "'Stage'", "Follower.speed", "expected an integer"}},
    {"ObjectFieldOfTheWrongType",
     R"({ "name": "Stage", "children": [ { "name": "Lid", "layer": "top" } ] })",
     {"prefabs/Broken.json", "'Stage/Lid'", "layer", "expected an integer"}},
    {"ReferenceThatIsNotAPath",
     R"({ "name": "Stage", "components": [ { "type": "Follower", "decoys": [ "", 4 ] } ] })",
     {"prefabs/Broken.json", "Follower.decoys[1]", "expected an object path"}},
    {"OnDemandReferenceWithItsExtension",
     R"({ "name": "Stage", "components": [ { "type": "Follower", "next": "stages/Later.json" } ] })",
     {"prefabs/Broken.json", "Follower.next", "without \".json\""}},
    {"UnknownSharedAsset",
     R"({ "name": "Stage", "components": [ { "type": "Follower", "settings": "Audio" } ] })",
     {"prefabs/Broken.json", "Follower.settings", "'Audio'"}},
    {"MissingAsset",
     R"({ "name": "Stage", "components": [ { "type": "Picture", "texture": "art/missing.svg" } ] })",
     {"prefabs/Broken.json", "Picture.texture", "art/missing.svg"}},
    {"TemplateThatSpawnsItself",
     R"({ "name": "Stage", "components": [ { "type": "Picture", "spawns": "prefabs/Broken.json" } ] })",
     {"prefabs/Broken.json", "Picture.spawns", "refers back to itself"}},
};

// The generator turns the table into one test per row, named after its "what" text, so a failure
// shows directly which kind of mistake went wrong.
INSTANTIATE_TEST_SUITE_P(Content, BrokenTemplateTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SharedAssetsTest, FindsANameOnlyAsTheTypeItWasRegisteredWith) {
    SharedAssets shared;
    Settings settings;
    // Find returns this very address below, so the registry keeps no copy and the object has to
    // outlive its use there.
    shared.Register<Settings>("Settings", settings);

    EXPECT_EQ(shared.Find<Settings>("Settings"), &settings);
    // A known name asked for as another type gives null, just like an unknown name, and does not
    // throw.
    EXPECT_EQ(shared.Find<Marker>("Settings"), nullptr);
    EXPECT_EQ(shared.Find<Settings>("Other"), nullptr);
    // Asset and type happen to share a name here; the value expected is that of the type.
    EXPECT_EQ(shared.TypeNameOf("Settings"), "Settings");
    // A name can be registered once. Even the same object under the same type is refused the
    // second time.
    EXPECT_THROW(shared.Register<Settings>("Settings", settings), std::logic_error);
}

}  // namespace
}  // namespace contenttest
