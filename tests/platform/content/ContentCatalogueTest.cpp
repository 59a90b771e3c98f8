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
        // Both files hold the same drawing, but under two paths, so the tests count them as two
        // textures.
        Write("art/red.svg", kRedSvg);
        Write("art/blue.svg", kRedSvg);
        Write("prefabs/Cloud.json", R"({ "name": "Cloud",
          "components": [ { "type": "Picture", "texture": "art/blue.svg" } ] })");
        // Loading the stage brings in Cloud.json through "spawns", and with it blue.svg. That is
        // why one load ends with two live textures.
        Write("prefabs/Stage.json", R"({ "name": "Stage",
          "components": [ { "type": "Picture", "texture": "art/red.svg", "spawns": "prefabs/Cloud.json" },
                          { "type": "Follower", "target": "Lid", "marker": "Lid" } ],
          "children": [ { "name": "Lid", "components": [ { "type": "Marker" } ] } ] })");
    }

    std::size_t LiveTextures() const { return device.GetLiveCounts().textures; }
};

// The address is taken by value because the coroutine goes on after its caller's statement has
// ended, when a reference to a temporary string would dangle. The catalogue and the pointer behind
// made are not copied and have to outlive the routine.
AsyncRoutine LoadAndInstantiate(ContentCatalogue& catalogue, std::string address, SceneObject** made) {
    LoadHandle handle = catalogue.LoadAsync(address);
    co_await handle;
    if (handle.Succeeded()) *made = &Instantiate(handle.Asset());
    // The handle is given back after a failed load too; made then stays as the caller set it.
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
    // mkfifo does not create parent folders, so "prefabs" has to exist first.
    std::filesystem::create_directories(pipe.parent_path());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    LoadHandle handle = catalogue->LoadAsync("prefabs/Slow");
    // Nobody has written to the pipe yet. If the file were read on this thread, these frames would
    // hang instead of running through.
    for (int frame = 0; frame < 5; ++frame) RunFrame();
    EXPECT_FALSE(handle.IsDone());
    EXPECT_LT(handle.Progress(), 1.0f);

    // Opening the pipe for writing waits until the reader has opened it. The stream closes at the
    // end of the statement, which gives the reader its end of file.
    std::ofstream(pipe) << R"({ "name": "Slow" })";
    ASSERT_TRUE(RunFramesUntil([&] { return handle.IsDone(); }));
    EXPECT_TRUE(handle.Succeeded()) << handle.Error();
    EXPECT_EQ(handle.Progress(), 1.0f);
}

TEST_F(ContentCatalogueTest, OverlappingLoadsOfATemplateShareOneReadingAndOutliveEachOthersRelease) {
    WriteStage();
    LoadHandle first = catalogue->LoadAsync("prefabs/Stage");
    // The address with ".json" names the same template as the one without, so this load has to
    // share the work of the first.
    LoadHandle second = catalogue->LoadAsync("prefabs/Stage.json");
    LoadHandle dropped = catalogue->LoadAsync("prefabs/Stage");
    // Released while the load is still under way: the other two must finish all the same, and this
    // handle becomes invalid.
    catalogue->Release(dropped);
    ASSERT_TRUE(RunFramesUntil([&] { return first.IsDone() && second.IsDone(); }));
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_EQ(&first.Asset(), &second.Asset());
    EXPECT_FALSE(dropped.IsValid());
    EXPECT_EQ(LiveTextures(), 2u) << "each file decoded and uploaded once";

    // The first load's release leaves the second's reading going.
    LoadHandle third = catalogue->LoadAsync("prefabs/Cloud");
    LoadHandle fourth = catalogue->LoadAsync("prefabs/Cloud");
    catalogue->Release(third);
    ASSERT_TRUE(RunFramesUntil([&] { return fourth.IsDone(); }));
    EXPECT_TRUE(fourth.Succeeded()) << fourth.Error();
    EXPECT_EQ(catalogue->LoadsInFlight(), 0u);
}

TEST_F(ContentCatalogueTest, ALoadNobodyWantsAnyMoreEndsWithoutMakingAnything) {
    WriteStage();
    LoadHandle handle = catalogue->LoadAsync("prefabs/Stage");
    catalogue->Release(handle);
    // The order matters: the worker finishes first, then a frame runs in which its result could be
    // taken up. Without both, the zeros below could merely mean that the result had not arrived
    // yet.
    catalogue->FinishBackgroundWork();
    RunFrame();
    EXPECT_EQ(catalogue->LoadsInFlight(), 0u);
    EXPECT_EQ(LiveTextures(), 0u);
    EXPECT_EQ(catalogue->CachedAssetCount(), 0u);
}

// Many files decode side by side; what the load makes does not depend on
// which finished first, and one broken file among them still fails it.
TEST_F(ContentCatalogueTest, ALoadOfManyFilesMakesEveryOneWhateverOrderTheyDecodeIn) {
    std::string pictures;
    for (int i = 0; i < 40; ++i) {
        Write("art/p" + std::to_string(i) + ".svg", kRedSvg);
        // A comma goes before each entry except the first, so the joined text is a valid JSON
        // array body.
        pictures += (i ? "," : "") + std::string(R"({ "name": "P)") + std::to_string(i) +
                    R"(", "components": [ { "type": "Picture", "texture": "art/p)" + std::to_string(i) + R"(.svg" } ] })";
    }
    Write("prefabs/Many.json", R"({ "name": "Many", "children": [)" + pictures + "] }");
    for (int round = 0; round < 5; ++round) {
        LoadHandle handle = LoadNow("prefabs/Many");
        ASSERT_TRUE(handle.Succeeded()) << handle.Error();
        SceneObject& many = Instantiate(handle.Asset());
        ASSERT_EQ(many.ChildCount(), 40u);
        for (std::size_t i = 0; i < many.ChildCount(); ++i)
            EXPECT_NE(many.Child(i).GetComponent<Picture>()->texture, nullptr) << "child " << i;
        EXPECT_EQ(LiveTextures(), 40u);
        // The instance, the handle and the cache are all cleared at the end of a round, so that
        // the next one loads anew instead of sharing a template that is still alive.
        runtime.Scenes().Destroy(many);
        catalogue->Release(handle);
        RunFrame();
        catalogue->Collect();
    }
    // One file of the 40 is overwritten with broken text. The whole load must fail, and its error
    // must pick out that file.
    Write("art/p17.svg", "<svg this is not");
    LoadHandle broken = LoadNow("prefabs/Many");
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_NE(broken.Error().find("art/p17.svg"), std::string::npos) << broken.Error();
}

struct FailedLoadCase {
    const char* what;
    const char* address;
    const char* file;  // written at prefabs/Bad.json when set
    const char* mention;
};

// GoogleTest finds this function by argument lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const FailedLoadCase& failed, std::ostream* out) { *out << failed.what; }

class FailedLoadTest : public ContentCatalogueTest, public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(FailedLoadTest, IsReportedWithItsAddressAndNothingElseHappens) {
    // A null file means that nothing is written, which is how the "MissingFile" case gets an
    // address without content.
    if (GetParam().file) Write("prefabs/Bad.json", GetParam().file);
    Write("art/broken.svg", "<svg this is not");
    const std::size_t errorsBefore = Log::ErrorCount();
    // Taken before the load, so that equality afterwards shows that a failure halfway leaves no
    // partly built objects behind.
    const std::size_t objectsBefore = Object::LiveCount();

    LoadHandle handle = LoadNow(GetParam().address);

    EXPECT_FALSE(handle.Succeeded());
    // The error has to name the template asked for as well as the cause: "BrokenArt" must mention
    // both prefabs/Bad and art/broken.svg.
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

// The case names become parts of test names, so they must be unique and consist of letters, digits
// and underscores.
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
    // Both handles go while the instance lives, so from here on the instance alone keeps the
    // textures.
    catalogue->Release(first);
    catalogue->Release(second);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(LiveTextures(), 2u) << "the instance still shows them";

    // The test makes no Collect call of its own: destroying the last user and running one frame
    // has to be enough.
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

    // "spawns" points to a template, not to an object in the scene, so it is instantiated like the
    // stage itself. Its texture must have been loaded along with the stage.
    SceneObject& cloud = Instantiate(*picture.spawns);
    EXPECT_EQ(cloud.Name(), "Cloud");
    EXPECT_NE(cloud.GetComponent<Picture>()->texture, nullptr);
}

// The defaulted comparison checks all the counters in one expectation, and the stream operator
// makes a mismatch readable by naming each of them.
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
    // The assertion inside returns from the lambda, not from the test, so a failed load skips the
    // rest of that one stage.
    auto playStage = [&] {
        LoadHandle handle = LoadNow("prefabs/Stage");
        ASSERT_TRUE(handle.Succeeded()) << handle.Error();
        SceneObject& stage = Instantiate(handle.Asset());
        // The cloud is not destroyed separately. It has to go with the stage, or the object count
        // would grow with each round.
        Instantiate(*stage.GetComponent<Picture>()->spawns, &stage);
        runtime.Scenes().Destroy(stage);
        RunFrame();
        catalogue->Release(handle);
        catalogue->Collect();
    };
    auto measure = [&] {
        // A load is done before the worker that finished it has let go of its job.
        catalogue->FinishBackgroundWork();
        return MemorySnapshot{Object::LiveCount(), LiveTextures(), catalogue->CachedAssetCount(),
                              catalogue->LoadsInFlight(), HeapBytesInUse()};
    };

    // Two stages come first so that memory set up on first use is already in the baseline. The 198
    // after them may add nothing, not even one heap byte.
    for (int stage = 0; stage < 2; ++stage) playStage();
    const MemorySnapshot afterTwo = measure();
    for (int stage = 2; stage < 200; ++stage) playStage();

    EXPECT_EQ(measure(), afterTwo);
    // Equal snapshots alone would also pass if both held the same leftover textures.
    EXPECT_EQ(afterTwo.textures, 0u);
}

}  // namespace
}  // namespace contenttest
