// The catalogue: loads off the main thread, failures that stay failures,
// asset lifetimes and memory across many loads.
#include "ContentWorld.h"
#include "HeapCounter.h"

#include <sys/stat.h>

#include "platform/base/Log.h"
#include "platform/content/Instantiate.h"

namespace contenttest {
namespace {

class ContentCatalogueTest : public ContentWorld {
protected:
    // A stage as the game has them: art, a sub-template, wired references.
    void WriteStage() {
        Write("art/red.svg", kRedSvg);
        Write("art/blue.svg", kRedSvg);
        Write("prefabs/Cloud.json", R"({ "name": "Cloud",
          "components": [ { "type": "Picture", "texture": "art/blue.svg" } ] })");
        Write("prefabs/Stage.json", R"({ "name": "Stage",
          "components": [ { "type": "Picture", "texture": "art/red.svg", "spawns": "prefabs/Cloud.json" },
                          { "type": "Follower", "target": "Lid", "marker": "Lid" } ],
          "children": [ { "name": "Lid", "components": [ { "type": "Marker" } ] } ] })");
    }

    std::size_t LiveTextures() const { return device.GetLiveCounts().textures; }
};

AsyncRoutine LoadAndInstantiate(ContentCatalogue& catalogue, std::string address, SceneObject** made) {
    LoadHandle handle = catalogue.LoadAsync(address);
    co_await handle;
    if (handle.Succeeded()) *made = &Instantiate(handle.Asset());
    catalogue.Release(handle);
}

TEST_F(ContentCatalogueTest, AnAsyncRoutineAwaitsALoadAndResumesWithTheTemplate) {
    WriteStage();
    catalogue->Initialize();
    ASSERT_TRUE(RunFramesUntil([&] { return catalogue->IsInitialized(); }));
    EXPECT_EQ(catalogue->InitializationProgress(), 1.0f);

    SceneObject* made = nullptr;
    runtime.Routines().Start(LoadAndInstantiate(*catalogue, "prefabs/Stage", &made), {}, "stage load");
    EXPECT_EQ(made, nullptr) << "a load never completes inside the call that starts it";

    ASSERT_TRUE(RunFramesUntil([&] { return made != nullptr; }));
    EXPECT_EQ(made->Name(), "Stage");
    EXPECT_TRUE(made->GetComponent<Follower>()->wiredAtCreation);
}

TEST_F(ContentCatalogueTest, FilesAreReadOnTheWorkerWhileFramesGoOn) {
    // A pipe as the template: reading it blocks until the test writes it.
    const auto pipe = Root() / "prefabs" / "Slow.json";
    std::filesystem::create_directories(pipe.parent_path());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    LoadHandle handle = catalogue->LoadAsync("prefabs/Slow");
    for (int frame = 0; frame < 5; ++frame) RunFrame();
    EXPECT_FALSE(handle.IsDone());
    EXPECT_LT(handle.Progress(), 1.0f);

    std::ofstream(pipe) << R"({ "name": "Slow" })";
    ASSERT_TRUE(RunFramesUntil([&] { return handle.IsDone(); }));
    EXPECT_TRUE(handle.Succeeded()) << handle.Error();
    EXPECT_EQ(handle.Progress(), 1.0f);
}

struct FailedLoadCase {
    const char* what;
    const char* address;
    const char* file;  // written at prefabs/Bad.json when set
    const char* mention;
};

void PrintTo(const FailedLoadCase& failed, std::ostream* out) { *out << failed.what; }

class FailedLoadTest : public ContentCatalogueTest, public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(FailedLoadTest, IsReportedWithItsAddressAndNothingElseHappens) {
    if (GetParam().file) Write("prefabs/Bad.json", GetParam().file);
    Write("art/broken.svg", "<svg this is not");
    const std::size_t errorsBefore = Log::ErrorCount();
    const std::size_t objectsBefore = Object::LiveCount();

    LoadHandle handle = LoadNow(GetParam().address);

    EXPECT_FALSE(handle.Succeeded());
    EXPECT_NE(handle.Error().find(ContentCatalogue::ContentPathOf(GetParam().address)), std::string::npos)
        << handle.Error();
    EXPECT_NE(handle.Error().find(GetParam().mention), std::string::npos) << handle.Error();
    EXPECT_GT(Log::ErrorCount(), errorsBefore);
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
    EXPECT_EQ(catalogue->LoadsInFlight(), 0u);
}

const FailedLoadCase kFailedLoads[] = {
    {"MissingFile", "prefabs/Nowhere", nullptr, "no content"},
    {"BrokenJson", "prefabs/Bad", R"({ "name": "Bad", )", "broken JSON"},
    {"BrokenArt", "prefabs/Bad", R"({ "components": [ { "type": "Picture", "texture": "art/broken.svg" } ] })",
     "art/broken.svg"},
    {"ArtAskedForAsATemplate", "prefabs/Bad", R"({ "components": [ { "type": "Picture", "spawns": "art/red.svg" } ] })",
     "art/red.svg"},
};

INSTANTIATE_TEST_SUITE_P(Content, FailedLoadTest, ::testing::ValuesIn(kFailedLoads),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ContentCatalogueTest, TexturesGoWithTheLastHandleAndTheLastInstance) {
    WriteStage();
    LoadHandle first = LoadNow("prefabs/Stage");
    LoadHandle second = LoadNow("prefabs/Stage.json");
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_EQ(&first.Asset(), &second.Asset()) << "a template still alive is shared";
    EXPECT_EQ(LiveTextures(), 2u) << "the stage's art and its sub-template's, once each";

    SceneObject& stage = Instantiate(first.Asset());
    catalogue->Release(first);
    catalogue->Release(second);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(LiveTextures(), 2u) << "the instance still shows them";

    runtime.Scenes().Destroy(stage);
    RunFrame();
    EXPECT_EQ(LiveTextures(), 0u);
}

TEST_F(ContentCatalogueTest, SubTemplatesLoadWithTheirOwner) {
    WriteStage();
    LoadHandle handle = LoadNow("prefabs/Stage");
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    const Picture& picture = *Instantiate(handle.Asset()).GetComponent<Picture>();
    ASSERT_NE(picture.spawns, nullptr);

    SceneObject& cloud = Instantiate(*picture.spawns);
    EXPECT_EQ(cloud.Name(), "Cloud");
    EXPECT_NE(cloud.GetComponent<Picture>()->texture, nullptr);
}

struct MemorySnapshot {
    std::size_t objects, textures, cacheEntries, loads, heapBytes;
    friend bool operator==(const MemorySnapshot&, const MemorySnapshot&) = default;
    friend std::ostream& operator<<(std::ostream& out, const MemorySnapshot& m) {
        return out << m.objects << " objects, " << m.textures << " textures, " << m.cacheEntries << " cache entries, "
                   << m.loads << " loads, " << m.heapBytes << " heap bytes";
    }
};

TEST_F(ContentCatalogueTest, MemoryAfterTwoHundredStagesEqualsMemoryAfterTwo) {
    WriteStage();
    auto playStage = [&] {
        LoadHandle handle = LoadNow("prefabs/Stage");
        ASSERT_TRUE(handle.Succeeded()) << handle.Error();
        SceneObject& stage = Instantiate(handle.Asset());
        Instantiate(*stage.GetComponent<Picture>()->spawns, &stage);
        runtime.Scenes().Destroy(stage);
        RunFrame();
        catalogue->Release(handle);
        catalogue->Collect();
    };
    auto measure = [&] {
        return MemorySnapshot{Object::LiveCount(), LiveTextures(), catalogue->CachedAssetCount(),
                              catalogue->LoadsInFlight(), HeapBytesInUse()};
    };

    for (int stage = 0; stage < 2; ++stage) playStage();
    const MemorySnapshot afterTwo = measure();
    for (int stage = 2; stage < 200; ++stage) playStage();

    EXPECT_EQ(measure(), afterTwo);
    EXPECT_EQ(afterTwo.textures, 0u);
}

}  // namespace
}  // namespace contenttest
