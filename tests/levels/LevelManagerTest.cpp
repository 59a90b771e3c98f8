/*
 * Follows the level position from the store through start-up, loading, winning and finishing a
 * stage. The tests steer LevelManager by raising hub events inside a LevelWorld, then compare the
 * stored position, the stages on screen and the counts of loads and textures. A win only moves the
 * position; FinishStage takes the stage down and leads to the load of the position's stage.
 * Loading is spread over frames, so many checks depend on whether they stand before or after
 * RunFrames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelWorld.h"
#include "core/StageTemplates.h"

namespace rubout {
namespace {

using nlohmann::json;
using testing::LevelWorld;
using testing::MinimalStage;

// N stages "stages/E0" ... whose roots are named after their entry.
std::vector<std::string> WriteEntries(LevelWorld& world, int count) {
    // Since a root carries its entry's name, the names that Stages returns tell which entry was
    // really loaded.
    std::vector<std::string> addresses;
    for (int entry = 0; entry < count; ++entry) {
        const std::string name = "E" + std::to_string(entry);
        world.WriteStage(name, MinimalStage(name));
        addresses.push_back("stages/" + name);
    }
    return addresses;
}

// Lets a whole position be compared in one check and printed readably when it differs.
struct StoredPosition {
    int level, lap, fix, saved;
    friend bool operator==(const StoredPosition&, const StoredPosition&) = default;
    friend std::ostream& operator<<(std::ostream& out, const StoredPosition& p) {
        return out << "Level " << p.level << ", Lap " << p.lap << ", fix " << p.fix << ", SavedLength " << p.saved;
    }
};

// Writes to the store directly, past DataManager, to set up what an earlier run left behind. Call
// it before Start, which reads and adjusts the position.
void Store(LevelWorld& world, const StoredPosition& position) {
    world.store.SetInt("Level", position.level);
    world.store.SetInt("Lap", position.lap);
    world.store.SetInt("LevelNumUpdateFix", position.fix);
    world.store.SetInt("SavedLength", position.saved);
}

// Reads through DataManager, so it gives the position the game plays, which can differ from what
// the store holds.
StoredPosition Stored(LevelWorld& world) {
    return {world.data.LevelIndex(), world.data.Lap(), world.data.LevelNumUpdateFix(),
            world.data.SavedLevelSequenceLength()};
}

struct ContentUpdateCase {
    const char* what;
    int levels;
    StoredPosition before, after;
    int levelNum;
};

// The level number shown is lap * length + position + fix + 1. At lap 2, position 10 of 50 that is
// 100 + 10 + 0 + 1 = 111. After growth to 60 the player moves to index 50, the first new level, on
// lap 0, and the fix becomes 60 so that 50 + 60 + 1 is 111 again. An earlier fix is folded in: 50
// + 3 + 7 + 1 = 61 becomes 50 + 10 + 1. Players still on lap 0 keep their position, as the new
// levels lie ahead of them.
TEST(LevelManagerStartUp, AGrownSequenceMovesAPlayerPastTheEndOntoTheNewLevelsKeepingTheLevelNumber) {
    // The shorter sequence shows that the number counts with the present length, not the recorded
    // one: 50 + 10 + 1 = 61. Because the larger length stays recorded, growing back to 60 is not
    // taken for new content.
    const ContentUpdateCase cases[] = {
        {"lap 2, position 10, 50 -> 60", 60, {10, 2, 0, 50}, {50, 0, 60, 60}, 111},
        {"lap 0 only records the length", 60, {10, 0, 0, 50}, {10, 0, 0, 60}, 11},
        {"lap 1 with an earlier fix", 60, {3, 1, 7, 50}, {50, 0, 10, 60}, 61},
        {"fresh installation", 60, {0, 0, 0, 0}, {0, 0, 0, 60}, 1},
        {"first check clears a stray fix", 6, {2, 0, 9, 0}, {2, 0, 0, 6}, 3},
        {"a shorter sequence keeps the larger length", 50, {10, 1, 0, 60}, {10, 1, 0, 60}, 61},
        {"growth back to the recorded length", 60, {10, 1, 0, 60}, {10, 1, 0, 60}, 71},
    };
    for (const ContentUpdateCase& c : cases) {
        LevelWorld world;
        // The address has no stage behind it, which does no harm as long as the test raises no
        // LoadLevel.
        world.SetSequence(std::vector<std::string>(c.levels, "stages/Unused"));
        Store(world, c.before);
        world.Start();
        EXPECT_EQ(Stored(world), c.after) << c.what;
        EXPECT_EQ(world.data.LevelNum(), c.levelNum) << c.what;
    }
}

struct RaisingCase {
    int levels;
    int level, lap;
    int nextLevel, nextLap;
};

// The position wraps before it advances: 9 in a sequence of 6 is position 3 of lap 1, so the win
// leads to 4 on lap 1. At the last level, 59 of 60, the win goes to 0 and adds a lap.
TEST(LevelManagerWin, AWinAdvancesThePositionAndPastTheEndStartsTheNextLap) {
    const RaisingCase cases[] = {
        {60, 0, 0, 1, 0},  {60, 58, 1, 59, 1}, {60, 59, 0, 0, 1}, {60, 59, 3, 0, 4},
        {6, 9, 0, 4, 1},   // beyond the end of a sequence that became shorter
        {6, -8, 0, 1, 0},  // a negative stored position was read as 0 at start
    };
    for (const RaisingCase& c : cases) {
        LevelWorld world;
        world.SetSequence(std::vector<std::string>(c.levels, "stages/Unused"));
        // The saved length equals the sequence's, so start-up sees no new content and leaves the
        // position to the win.
        Store(world, {c.level, c.lap, 0, c.levels});
        world.Start();
        world.hub.erasingEvents.OnLevelWon.Raise();
        EXPECT_EQ(world.data.LevelIndex(), c.nextLevel) << c.levels << " levels, from " << c.level;
        EXPECT_EQ(world.data.Lap(), c.nextLap) << c.levels << " levels, from " << c.level;
    }
}

// The first pair is what the store holds at start, the wrapped pair what DataManager reports once
// LoadLevel was raised.
struct EntryCase {
    const char* what;
    int levels;
    int level, lap;
    const char* played;  // "" when nothing may load
    int wrappedLevel, wrappedLap;
};

// From lap 1 on, positions 0 to 8 play entry 41 + position if the sequence has it, otherwise the
// position's own entry. Position 8 gives 49, while 9 is past the range and plays E9. With 45
// entries, position 3 reaches 44 but position 4 would need 45 and so plays E4. Wrapping comes
// first: 63 of 60 becomes position 3 on lap 1, hence E44. The changed entry affects only what is
// shown; the position stays as it is.
const EntryCase kEntryCases[] = {
    {"first lap", 60, 0, 0, "E0", 0, 0},
    {"first lap, position 8", 60, 8, 0, "E8", 8, 0},
    {"lap 1, position 0", 60, 0, 1, "E41", 0, 1},
    {"lap 1, position 8", 60, 8, 1, "E49", 8, 1},
    {"lap 1, position 9", 60, 9, 1, "E9", 9, 1},
    {"just won the last level", 60, 60, 0, "E41", 0, 1},
    {"beyond the end of a shorter sequence", 60, 63, 0, "E44", 3, 1},
    {"a sequence of 45 still has entry 44", 45, 3, 1, "E44", 3, 1},
    {"a sequence of 45 has no entry 45", 45, 4, 1, "E4", 4, 1},
    {"a sequence of 20 plays the position itself", 20, 3, 2, "E3", 3, 2},
    {"a negative stored position plays from the start", 60, -1, 0, "E0", 0, 0},
};

TEST(LevelManagerLoad, LoadLevelWrapsThePositionAndReplaysEntries41To49FromTheSecondLapOn) {
    for (const EntryCase& c : kEntryCases) {
        LevelWorld world;
        world.SetSequence(WriteEntries(world, c.levels));
        Store(world, {c.level, c.lap, 0, c.levels});
        world.Start();
        world.hub.erasingEvents.LoadLevel.Raise();
        // Checked before any frame runs: handlers that follow in the same raise must already see
        // the wrapped position, though the stage appears only later.
        EXPECT_EQ(world.data.LevelIndex(), c.wrappedLevel) << c.what << ": wrapped inside the raise";
        EXPECT_EQ(world.data.Lap(), c.wrappedLap) << c.what;
        world.RunFrames();
        const std::vector<std::string> expected =
            std::string(c.played).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.played};
        EXPECT_EQ(world.Stages(), expected) << c.what;
        EXPECT_EQ(world.levelsLoaded, int(expected.size())) << c.what;
    }
}

// What the store itself holds, past DataManager's reading of it.
StoredPosition InStore(LevelWorld& world) {
    return {world.store.GetInt("Level"), world.store.GetInt("Lap"), world.store.GetInt("LevelNumUpdateFix"),
            world.store.GetInt("SavedLength")};
}

TEST(LevelManagerLoad, APositionPastTheEndIsPlayedWrappedWhileTheStoreKeepsItUntilTheNextWinOrJump) {
    for (const bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "then a jump" : "then a win");
        LevelWorld world;
        world.SetSequence(WriteEntries(world, 6));
        // Eight in a sequence of six wraps to position 2 of lap 1. The level number stays 9 either
        // way: 8 + 1 before, 6 + 2 + 1 after.
        Store(world, {8, 0, 0, 9});  // saved by a build of nine stages
        world.Start();
        world.hub.erasingEvents.LoadLevel.Raise();
        world.RunFrames();
        EXPECT_EQ(world.Stages(), std::vector<std::string>{"E2"});
        EXPECT_EQ(Stored(world), (StoredPosition{2, 1, 0, 9})) << "what the game plays and counts";
        EXPECT_EQ(world.data.LevelNum(), 9);
        EXPECT_EQ(InStore(world), (StoredPosition{8, 0, 0, 9})) << "what the file keeps";

        if (jump) {
            // Setting the lap alone also writes the wrapped level 2 to the store; keeping the old
            // 8 beside the new lap would name another stage.
            world.data.SetLap(0);
            EXPECT_EQ(InStore(world), (StoredPosition{2, 0, 0, 9}));
        } else {
            world.hub.erasingEvents.OnLevelWon.Raise();
            EXPECT_EQ(InStore(world), (StoredPosition{3, 1, 0, 9})) << "the win moves on from the wrapped one";
        }
        // After either step the store and the game agree again.
        EXPECT_EQ(Stored(world), InStore(world));
    }
}

// The loading screen reads the first stage before the managers start: the
// first LoadLevel then finds it made and shows it inside the raise.
TEST(LevelManagerLoad, TheStagePrefetchedBeforeStartUpIsTheOneTheFirstLoadLevelShowsAtOnce) {
    for (const EntryCase& c : kEntryCases) {
        LevelWorld world;
        world.SetSequence(WriteEntries(world, c.levels));
        Store(world, {c.level, c.lap, 0, c.levels});
        // Runs before Start, so it has to work out the wrapped position and the replayed entry
        // from the stored values itself. If its choice differed from LoadLevel's, the check right
        // after the raise would find no stage.
        world.levels.PrefetchFirstStage();
        world.RunFrames();
        world.Start();
        world.hub.erasingEvents.LoadLevel.Raise();
        EXPECT_EQ(world.Stages(), std::vector<std::string>{c.played}) << c.what << ": no frame needed";
        // Further frames must not add a second copy of the stage or replace it.
        world.RunFrames();
        EXPECT_EQ(world.Stages(), std::vector<std::string>{c.played}) << c.what;
    }
}

TEST(LevelManagerLoad, APrefetchOfAnotherStageIsDroppedAndTheStoredOneLoads) {
    LevelWorld world;
    world.SetSequence(WriteEntries(world, 3));
    world.levels.PrefetchFirstStage();  // position 0: E0
    world.RunFrames();
    // Changes the position after the prefetch has chosen E0, so the first LoadLevel needs a
    // different stage from the one made ready.
    Store(world, {2, 0, 0, 3});  // a content update or the remote order moved it
    world.Start();
    world.hub.erasingEvents.LoadLevel.Raise();
    world.RunFrames();
    EXPECT_EQ(world.Stages(), (std::vector<std::string>{"E2"}));
    // Winning at position 2 of 3 wraps to 0. E0 must load afresh here, although its prefetched
    // copy was dropped earlier.
    world.hub.erasingEvents.OnLevelWon.Raise();
    world.hub.erasingEvents.FinishStage();
    world.RunFrames();
    EXPECT_EQ(world.Stages(), (std::vector<std::string>{"E0"}));
    EXPECT_EQ(world.catalogue->LoadsInFlight(), 0u);
}

TEST(LevelManagerLoad, TheEndOfStartUpLoadsTheFirstStageBeforeTheNextLoadLevelHandlerRuns) {
    LevelWorld world;
    world.SetSequence(WriteEntries(world, 3));
    // Position 3 of 3 lies past the end and wraps to 0, so the handler below can tell whether
    // LevelManager ran before it.
    Store(world, {3, 0, 0, 3});
    world.Start();
    // No real position has this value, so it would remain if the handler were not called at all.
    int positionSeenNext = -1;
    // Attached after Start, and so behind the handler that LevelManager attached there.
    world.hub.erasingEvents.LoadLevel.Attach(&world, "cross-promotion",
                                             [&] { positionSeenNext = world.data.LevelIndex(); });
    world.hub.OnGameLoaded.Raise();
    EXPECT_EQ(positionSeenNext, 0);
    world.RunFrames();
    EXPECT_EQ(world.Stages(), (std::vector<std::string>{"E0"}));
}

TEST(LevelManagerFinish, FinishingAStageDestroysItAndTheNextOneTakesItsPlace) {
    LevelWorld world;
    world.SetSequence(WriteEntries(world, 3));
    world.Start();
    world.hub.erasingEvents.LoadLevel.Raise();
    world.RunFrames();
    // The win has to come before the finish: FinishStage loads whatever the position names at that
    // time, and without the win that would be E0 again.
    world.hub.erasingEvents.OnLevelWon.Raise();
    world.hub.erasingEvents.FinishStage();
    world.RunFrames();
    EXPECT_EQ(world.Stages(), (std::vector<std::string>{"E1"}));
    EXPECT_EQ(world.levelsLoaded, 2);
}

// Two stages' art never share memory: the next one's files are read only
// once the finished one is destroyed, at the end of its frame.
TEST(LevelManagerFinish, TheNextStagesArtIsReadOnlyOnceTheFinishedStageIsGone) {
    LevelWorld world;
    world.SetSequence(WriteEntries(world, 3));
    world.Start();
    world.hub.erasingEvents.LoadLevel.Raise();
    world.RunFrames();
    world.hub.erasingEvents.OnLevelWon.Raise();
    world.hub.erasingEvents.FinishStage();
    // FinishStage only asks for the destruction, so starting the read here would hold both stages'
    // art at once.
    EXPECT_EQ(world.catalogue->LoadsInFlight(), 0u) << "E0 is still there";
    // Single frames from here on, because the point is in which one the load begins.
    world.RunFrame();
    EXPECT_EQ(world.Stages(), std::vector<std::string>{});
    EXPECT_EQ(world.catalogue->LoadsInFlight(), 0u) << "E0 went at the end of that frame, after its routines";
    world.RunFrame();
    EXPECT_EQ(world.catalogue->LoadsInFlight(), 1u);
    world.RunFrames();
    EXPECT_EQ(world.Stages(), (std::vector<std::string>{"E1"}));
    EXPECT_EQ(world.levelsLoaded, 2);
}

// The debug jump raises FinishStage at any moment, also while a load runs.
TEST(LevelManagerOverlap, ALoadThatIsSupersededNeverCreatesItsStage) {
    // Each interruption runs while entry 0 is still loading and leaves the position at 2, so E2 is
    // the only stage that may appear.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything; they
        // get the world as their argument.
        void (*interrupt)(LevelWorld&);
    };
    const Case cases[] = {
        {"a debug jump during the load",
         [](LevelWorld& w) {
             w.data.SetLevelIndex(2);
             w.hub.erasingEvents.FinishStage();
         }},
        {"a second LoadLevel without a finish",
         [](LevelWorld& w) {
             w.data.SetLevelIndex(2);
             w.hub.erasingEvents.LoadLevel.Raise();
         }},
        {"two jumps in a row",
         [](LevelWorld& w) {
             w.data.SetLevelIndex(1);
             w.hub.erasingEvents.FinishStage();
             w.data.SetLevelIndex(2);
             w.hub.erasingEvents.FinishStage();
         }},
    };
    for (const Case& c : cases) {
        LevelWorld world;
        // The stage to be superseded has a sprite, unlike the minimal ones. Its texture would stay
        // alive if the abandoned load kept its template, and the texture count below would show
        // it.
        world.WriteStage("Art", testing::Object("Art", {{{"type", "StageComponent"}, {"arrayOfErasingObjects", {"Thing"}}}},
                                                {testing::Object("Thing",
                                                                 {{{"type", "SpriteRenderer"}, {"sprite", "art/square.svg"}}},
                                                                 {testing::Object("Shown")})}));
        world.Write("art/square.svg", testing::kSquareSvg);
        std::vector<std::string> addresses = WriteEntries(world, 3);
        addresses[0] = "stages/Art";
        world.SetSequence(addresses);
        world.Start();
        world.hub.erasingEvents.LoadLevel.Raise();
        // No frame runs between the raise and the interruption, so the first load cannot have
        // finished.
        c.interrupt(world);
        world.RunFrames();
        EXPECT_EQ(world.Stages(), (std::vector<std::string>{"E2"})) << c.what;
        // Counts the stages announced as loaded: the superseded one must not be announced either,
        // even if it never shows.
        EXPECT_EQ(world.levelsLoaded, 1) << c.what;
        EXPECT_EQ(world.LiveTextures(), 0u) << c.what << ": the stale load let its template go";
        EXPECT_EQ(world.catalogue->LoadsInFlight(), 0u) << c.what;
    }
}

// The rule is a fragment of the message expected in the log, so rewording a message in
// LevelManager means changing it here too.
struct BrokenCase {
    const char* what;
    const char* stage;  // null: no file at all
    const char* rule;
};

// Each broken stage stands at position 0 with a good one behind it. The failure has to be logged
// with address and reason, whatever was already built has to go, and the position has to move on
// to 1. Some faults show only once the stage is made, others already keep the template from
// loading.
TEST(LevelManagerBrokenContent, ABrokenStageIsReportedByAddressAndRuleAndSkippedForTheRestOfTheRun) {
    const BrokenCase cases[] = {
        {"no StageComponent", R"({"name": "Broken", "children": [{"name": "Thing"}]})",
         "the root carries no StageComponent"},
        {"nothing to erase", R"({"name": "Broken", "components": [{"type": "StageComponent"}]})",
         "arrayOfErasingObjects is empty"},
        {"an erasable object without child 0",
         R"({"name": "Broken", "components": [{"type": "StageComponent", "arrayOfErasingObjects": ["Thing"]}],
             "children": [{"name": "Thing", "components": [{"type": "SpriteRenderer"}]}]})",
         "object 'Broken/Thing': arrayOfErasingObjects[0] has no child 0"},
        {"three children",
         R"({"name": "Broken", "components": [{"type": "StageComponent", "arrayOfErasingObjects": ["Thing"]}],
             "children": [{"name": "Thing", "components": [{"type": "SpriteRenderer"}],
                           "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})",
         "exactly three children"},
        {"no entry at the language's slot",
         R"({"name": "Broken", "components": [
               {"type": "StageComponent", "arrayOfErasingObjects": ["Thing"], "hasAdditionalOptions": true},
               {"type": "LevelWithLocalizeText", "erasingObjPerLanguage": ["Thing"], "nonPlayObjPerLanguage": ["Thing"]}],
             "children": [{"name": "Thing", "components": [{"type": "SpriteRenderer"}], "children": [{"name": "A"}]}]})",
         "erasingObjPerLanguage has no entry at slot 1 (language \"ru\")"},
        {"nothing hidden at the win",
         R"({"name": "Broken", "components": [{"type": "StageComponent", "arrayOfErasingObjects": ["Thing"]}],
             "children": [{"name": "Thing", "components": [{"type": "SpriteRenderer"}], "children": [{"name": "A"}]}]})",
         "object 'Broken': disableWhenErased names no object"},
        {"a reference to nothing",
         R"({"name": "Broken", "components": [{"type": "StageComponent", "arrayOfErasingObjects": ["Nowhere"]}]})",
         "the template did not load"},
        {"no template at all", nullptr, "the template did not load"},
    };
    for (const BrokenCase& c : cases) {
        LevelWorld world;
        // Selects slot 1 for every case, but matters only to the localized stage, whose list has a
        // single entry at slot 0.
        world.application.SetLanguageOverride("ru");
        if (c.stage) world.Write("stages/Broken.json", c.stage);
        world.WriteStage("Good", MinimalStage("Good"));
        world.SetSequence({"stages/Broken", "stages/Good"});
        world.Start();
        // Started after Start, so messages from start-up are not part of the text searched below.
        world.CaptureLog();
        world.hub.erasingEvents.LoadLevel.Raise();
        world.RunFrames();
        EXPECT_EQ(world.Stages(), (std::vector<std::string>{"Good"}))
            << c.what << ": the half-made stage is taken down and the next one shown";
        EXPECT_EQ(world.levelsLoaded, 1) << c.what;
        EXPECT_EQ(world.data.LevelIndex(), 1) << c.what;
        const std::string log = world.LogText();
        EXPECT_NE(log.find("[error] LevelManager: stage stages/Broken: "), std::string::npos) << c.what << "\n" << log;
        EXPECT_NE(log.find(c.rule), std::string::npos) << c.what << "\n" << log;

        // Back at the broken position (the next lap), it is not tried again.
        world.data.SetLevelIndex(0);
        world.hub.erasingEvents.FinishStage();
        world.RunFrames();
        EXPECT_EQ(world.Stages(), (std::vector<std::string>{"Good"})) << c.what << ": the game goes on";
        // Looks for a second report starting one character past the first; finding none means the
        // stage was not tried again.
        EXPECT_EQ(world.LogText().find("stage stages/Broken: ", log.find("stage stages/Broken: ") + 1),
                  std::string::npos)
            << c.what << ": the broken stage was loaded again";
    }
}

// Skipping must end once the whole sequence has failed. If it kept wrapping round to the first
// address, the search for a stage would go on for good.
TEST(LevelManagerBrokenContent, ASequenceWhereNoStageLoadsIsReportedOnceAndShowsNothing) {
    LevelWorld world;
    world.SetSequence({"stages/Missing", "stages/AlsoMissing"});
    world.Start();
    world.CaptureLog();
    world.hub.erasingEvents.LoadLevel.Raise();
    world.RunFrames();
    EXPECT_TRUE(world.Stages().empty());
    EXPECT_EQ(world.levelsLoaded, 0);
    EXPECT_NE(world.LogText().find("no stage of the level sequence loads"), std::string::npos) << world.LogText();
}

// Red and Blue alternate because the two-entry sequence wraps at every second win, so each change
// of stage also changes the art. A single texture kept per stage would add up to a clear
// difference after 200 of them.
TEST(LevelManagerMemory, TwoHundredStagesReturnTheLiveTextureCountToItsStart) {
    LevelWorld world;
    for (const char* name : {"Red", "Blue"}) {
        world.Write(std::string("art/") + name + ".svg", testing::kSquareSvg);
        world.WriteStage(name, testing::Object(name,
                                               {{{"type", "StageComponent"},
                                                 {"arrayOfErasingObjects", {"Thing"}},
                                                 {"disableWhenErased", "Thing"}}},
                                               {testing::Object("Thing",
                                                                {{{"type", "SpriteRenderer"},
                                                                  {"sprite", std::string("art/") + name + ".svg"}}},
                                                                {testing::Object("Shown")})}));
    }
    world.SetSequence({"stages/Red", "stages/Blue"});
    world.Start();
    world.RunFrames();
    // Taken after start-up has settled, so that whatever it holds itself is not counted against
    // the stages.
    const std::size_t atStart = world.LiveTextures();
    world.hub.erasingEvents.LoadLevel.Raise();
    world.RunFrames();
    // Makes sure the count reacts to a stage at all; otherwise the equality at the end would hold
    // trivially.
    ASSERT_GT(world.LiveTextures(), atStart) << "a stage on screen holds its texture";
    // Starts at 1 because LoadLevel above already showed the first stage: 1 + 199 rounds makes the
    // 200 expected below.
    for (int stage = 1; stage < 200; ++stage) {
        world.hub.erasingEvents.OnLevelWon.Raise();
        world.hub.erasingEvents.FinishStage();
        // The old stage goes at the end of the frame, the next one's load starts in the one after.
        world.RunFrames(3);
    }
    // Takes down the last stage without a successor: the load count stays at 200 and the textures
    // return to the starting number.
    world.hub.erasingEvents.OnLevelFinished.Raise();
    world.RunFrames();
    EXPECT_EQ(world.levelsLoaded, 200);
    EXPECT_EQ(world.LiveTextures(), atStart);
}

}  // namespace
}  // namespace rubout
