/*
 * Tests the content validator against small content folders written to disk, both directly and
 * through its command-line tool. The fixture writes a sequence, a text table, art and two stages
 * that pass, and a test then replaces one or more files and runs the validation again. Most tests
 * start from a valid stage built as JSON, break it in a known way and compare the reported faults,
 * so a rule that stays silent or reports twice is noticed. The breaking code reaches objects by
 * their index, which ties it to the order in which the stage builders add children and components.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/StageTemplates.h"
#include "validate/ContentValidator.h"

namespace rubout::validate {
namespace {

using nlohmann::json;
using rubout::testing::Object;

// A square of art, 100 pixels a side.
const char* const kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="red"/></svg>)";

// A background as tall as a 20:9 phone shows: the band and its bleed.
const char* const kBleedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="2400"><rect width="1080" height="2400" fill="blue"/></svg>)";

// The sprite may be a plain path or an object with texture, pivot, rect or pixelsPerUnit, which is
// why it is taken as JSON and not as a string.
json SpriteOf(json sprite) { return {{"type", "SpriteRenderer"}, {"sprite", std::move(sprite)}}; }

// A stage that follows every rule, and a localized one beside it.
json GoodStage(const std::string& name) {
    // The order is relied on below: child 0 is Cloud, 1 is Gloom, 2 is Background, and component 0
    // of the root is the StageComponent. Rays is there because an object to erase needs a child 0.
    return Object(name,
                  {{{"type", "StageComponent"},
                    {"arrayOfErasingObjects", {"Cloud"}},
                    {"disableWhenErased", "Gloom"},
                    {"localizeID", "stage_task"}}},
                  {Object("Cloud", {SpriteOf("art/square.svg")}, {Object("Rays")}), Object("Gloom"),
                   Object("Background", {SpriteOf("art/bleed.svg")})});
}

// Builds on GoodStage and adds one word to erase for each of the ten language slots, with a Shown
// child under each. All ten decoy entries name the same object, so a repeated path is allowed
// there.
json LocalizedStage() {
    json words = json::array(), paths = json::array(), decoys = json::array();
    for (int slot = 0; slot < 10; ++slot) {
        words.push_back(Object("Word" + std::to_string(slot), {SpriteOf("art/square.svg")}, {Object("Shown")}));
        paths.push_back("Words/Word" + std::to_string(slot));
        decoys.push_back("Decoys");
    }
    // The root and the group added below are both called Words, which is why a fault about one
    // word reads 'Words/Words/Word3'.
    json stage = GoodStage("Words");
    stage["components"][0]["hasAdditionalOptions"] = true;
    stage["components"].push_back(
        {{"type", "LevelWithLocalizeText"}, {"erasingObjPerLanguage", paths}, {"nonPlayObjPerLanguage", decoys}});
    // Before the background, where the fixtures look for them.
    auto& children = stage["children"];
    // After both inserts the children are Cloud, Gloom, Words, Decoys, Background, at indices 0 to
    // 4.
    children.insert(children.begin() + 2, Object("Words", json::array(), words));
    children.insert(children.begin() + 3, Object("Decoys"));
    return stage;
}

class Validator : public ::testing::Test {
protected:
    Validator() {
        // The process id separates test processes and the counter separates fixtures within one
        // process, so no two of them share a folder.
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("rubout-validate-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Good is listed twice on purpose: three entries but two different stages, which is what
        // the count of checked stages is tested against.
        Write("levels/sequence.json", json{{"levels", {"stages/Good", "stages/Words", "stages/Good"}}});
        Write("localization/en.json", json{{"stage_task", "Find it"}});
        Write("stages/Good.json", GoodStage("Good"));
        Write("stages/Words.json", LocalizedStage());
        WriteText("art/square.svg", kSquareSvg);
        WriteText("art/bleed.svg", kBleedSvg);
    }
    ~Validator() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& path, const json& document) { WriteText(path, document.dump(2)); }
    // Opening a file for writing does not create its folder, so that is done first. Writing to an
    // existing path replaces the file, which is how tests swap in a broken stage, and the
    // temporary stream closes at the end of the statement, before a Run can read it.
    void WriteText(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    // Builds a new validator each time, so changes written to the folder since the last run are
    // picked up.
    ValidationReport Run() const { return ContentValidator(root_).Run(); }

    std::filesystem::path root_;
};

TEST_F(Validator, PassesContentThatFollowsEveryRuleCheckingEachStageOnce) {
    const ValidationReport report = Run();
    // The message calls front() on the list, which gtest evaluates only when the expectation
    // fails, and then the list is not empty.
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
    EXPECT_EQ(report.stages, 2);
}

// One way to spoil a valid stage and the text its fault must contain. breakIt is a plain function
// pointer, so its lambdas can't capture anything and work on the stage alone.
struct BreakCase {
    const char* what;
    void (*breakIt)(json& stage);
    const char* fault;
};

TEST_F(Validator, NamesTheStageTheObjectAndTheRuleOfEachFault) {
    // The background case shows how sizes are worked out: 2400 px scaled by 0.8 is 1920 px, or
    // 19.2 units at 100 px per unit, so y runs from -9.60 to 9.60. The width of 1080 px stays at
    // -5.40 to 5.40. Unscaled, the art is exactly the required 1080x2400.
    const BreakCase cases[] = {
        {"no StageComponent", [](json& s) { s["components"] = json::array(); },
         "stages/Good: object 'Good': the root carries no StageComponent"},
        {"exactly three children",
         [](json& s) { s["children"][0]["children"] = {Object("A"), Object("B"), Object("C")}; },
         "stages/Good: object 'Good/Cloud': arrayOfErasingObjects[0] has exactly three children"},
        {"no child 0", [](json& s) { s["children"][0]["children"] = json::array(); },
         "stages/Good: object 'Good/Cloud': arrayOfErasingObjects[0] has no child 0"},
        {"a hidden object that is not a child of the root",
         [](json& s) { s["components"][0]["disableWhenErased"] = "Cloud/Rays"; },
         "stages/Good: object 'Good/Cloud/Rays': disableWhenErased must be a direct child of the root"},
        {"an off-centre pivot",
         [](json& s) {
             // The plain path is swapped for the object form with the same texture, so the pivot
             // is the only thing that differs from the valid stage.
             s["children"][0]["components"][0]["sprite"] = {{"texture", "art/square.svg"}, {"pivot", {0, 0}}};
         },
         "stages/Good: object 'Good/Cloud': arrayOfErasingObjects[0]: the sprite's pivot is (0, 0)"},
        {"50 pixels per unit",
         [](json& s) {
             // This fault text leaves out the stage and object prefix, which works because the
             // check looks for a substring.
             s["children"][0]["components"][0]["sprite"] = {{"texture", "art/square.svg"}, {"pixelsPerUnit", 50}};
         },
         "arrayOfErasingObjects[0]: the sprite has 50 pixels per unit, not 100"},
        {"a rectangle away from the origin",
         [](json& s) {
             // The 50 by 50 rectangle fits inside the 100 px texture, so its starting point is
             // what breaks the rule.
             s["children"][0]["components"][0]["sprite"] = {{"texture", "art/square.svg"}, {"rect", {10, 0, 50, 50}}};
         },
         "the sprite's rectangle starts at (10, 0), not at the texture's origin"},
        {"a missing sprite", [](json& s) { s["children"][0]["components"][0]["sprite"] = "art/nowhere.svg"; },
         "stages/Good: the template does not load: "},
        {"an unknown text", [](json& s) { s["components"][0]["localizeID"] = "stage_nowhere"; },
         "stages/Good: object 'Good': localizeID \"stage_nowhere\" is not in localization/en.json"},
        {"a background only as tall as the band",
         [](json& s) { s["children"][2]["transform"] = {{"scale", {1, 0.8, 1}}}; },
         "stages/Good: object 'Good/Background': the background covers x -5.40..5.40, y -9.60..9.60 world units; it "
         "must cover at least 1080x2400 px"},
        {"no background", [](json& s) { s["children"].erase(2); },
         "stages/Good: object 'Good': no direct child named Background"},
    };
    for (const BreakCase& c : cases) {
        // Each case starts from a fresh stage, so the damage of one does not leak into the next.
        json stage = GoodStage("Good");
        c.breakIt(stage);
        Write("stages/Good.json", stage);
        const ValidationReport report = Run();
        // Exactly one fault is demanded, so each case must break a single rule without side
        // effects on others. As an ASSERT it also keeps the line below from indexing an empty
        // list.
        ASSERT_EQ(report.faults.size(), 1u) << c.what << ::testing::PrintToString(report.faults);
        EXPECT_NE(report.faults[0].find(c.fault), std::string::npos) << c.what << ": " << report.faults[0];
    }
}

TEST_F(Validator, ALocalizedStageNeedsTenEntriesInEachArrayAndItsOptionsSwitchedOn) {
    json stage = LocalizedStage();
    // Three separate breaks in one stage: the options switched off, the decoy list cut to nine
    // entries, and Word3 left without its child.
    stage["components"][0]["hasAdditionalOptions"] = false;
    stage["components"][1]["nonPlayObjPerLanguage"].erase(9);
    // Child 2 of the root is the Words group and child 3 of that is Word3, which fills language
    // slot 3.
    stage["children"][2]["children"][3]["children"] = json::array();
    Write("stages/Words.json", stage);
    const ValidationReport report = Run();
    const std::vector<std::string> expected = {
        "stages/Words: object 'Words': LevelWithLocalizeText is on the root but hasAdditionalOptions is off, so it "
        "never runs",
        "stages/Words: object 'Words': nonPlayObjPerLanguage has 9 entries, not one per language slot (10)",
        "stages/Words: object 'Words/Words/Word3': erasingObjPerLanguage[3] has no child 0, the object shown once it "
        "is erased",
    };
    // Compares the whole list, so the order of the faults is part of what is tested, and one
    // broken rule must not hide the others.
    EXPECT_EQ(report.faults, expected);
}

// A stage with a bobbing boat beside its cloud, a ninja who ducks and a
// spark that goes out while the finger is down: decorations that follow
// every rule.
json DecoratedStage() {
    json stage = GoodStage("Good");
    // Before the background, where the cases look for them.
    auto& children = stage["children"];
    // The inserts put Boat at index 2, Ninja at 3 and Wire at 4, and push Background to 5. On
    // Boat, component 0 is the sprite, 1 the yPos animation and 2 the colour animation; the cases
    // below use these numbers.
    children.insert(children.begin() + 2, Object(
        "Boat", {SpriteOf("art/square.svg"),
                 {{"type", "SmallAnimation"}, {"_animType", "yPos"}, {"AnimationCurve", {{"keys", {{0, 0}, {1, 0.2}}}}}},
                 {{"type", "SmallAnimation"}, {"_animType", "colorAnim"}, {"SpriteRenderer", "Boat"},
                  {"AnimationCurve", {{"keys", {{0, 1}}}}}}}));
    children.insert(children.begin() + 3, Object("Ninja", {SpriteOf("art/square.svg"), {{"type", "TutorSkip"}}}));
    // The crutch sits on Wire and switches its child Spark, so the object it controls lies below
    // its own and not above it.
    children.insert(children.begin() + 4,
        Object("Wire", {{{"type", "ElectroChainCrutch"}, {"electroGameObj", "Wire/Spark"}}}, {Object("Spark")}));
    return stage;
}

TEST_F(Validator, ABrokenDecorationReferenceNamesTheStageTheObjectAndTheField) {
    Write("stages/Good.json", DecoratedStage());
    // Confirms that the decorated stage passes before it is broken, so the fault found later comes
    // from the break and not from the decorations.
    ASSERT_TRUE(Run().faults.empty()) << Run().faults.front();

    json stage = DecoratedStage();
    // The path is resolved while the template loads, so this surfaces as a load failure that
    // carries the object and field, and no further rule reports on the stage.
    stage["children"][2]["components"][2]["SpriteRenderer"] = "Nowhere";
    Write("stages/Good.json", stage);
    const ValidationReport report = Run();
    ASSERT_EQ(report.faults.size(), 1u) << ::testing::PrintToString(report.faults);
    EXPECT_NE(report.faults[0].find("stages/Good: the template does not load"), std::string::npos) << report.faults[0];
    EXPECT_NE(report.faults[0].find("object 'Good/Boat', SmallAnimation.SpriteRenderer: no object at path 'Nowhere'"),
              std::string::npos)
        << report.faults[0];
}

TEST_F(Validator, DecorationsThatCouldNeverWorkOrWouldBreakTheErasingAreFaults) {
    const BreakCase cases[] = {
        {"a bobbing cloud, the object to erase",
         [](json& s) {
             // Cloud is the stage's object to erase. The same kind of component is accepted on
             // Boat, so it is the object it sits on that makes this a fault.
             s["children"][0]["components"].push_back(
                 {{"type", "SmallAnimation"}, {"_animType", "xPos"}, {"AnimationCurve", {{"keys", {{0, 0}}}}}});
         },
         "stages/Good: object 'Good/Cloud': SmallAnimation moves an object to erase or a decoy"},
        {"a colour animation with no renderer",
         [](json& s) { s["children"][2]["components"][2].erase("SpriteRenderer"); },
         "object 'Good/Boat': SmallAnimation.SpriteRenderer is not set, so colorAnim does nothing"},
        {"a curve without keys", [](json& s) { s["children"][2]["components"][1]["AnimationCurve"] = {{"keys", json::array()}}; },
         "object 'Good/Boat': SmallAnimation.AnimationCurve has no keys"},
        {"speed 0", [](json& s) { s["children"][2]["components"][1]["speed"] = 0; },
         "object 'Good/Boat': SmallAnimation.speed is 0, so nothing moves"},
        {"a ninja with nothing to hide", [](json& s) { s["children"][3]["components"].erase(0); },
         "object 'Good/Ninja': TutorSkip: the object has no SpriteRenderer to hide"},
        {"a crutch that switches off its own parent",
         [](json& s) {
             // Puts a second crutch on Spark that targets Wire, its parent. The one already on
             // Wire still points at Spark and stays valid, so just one fault is expected.
             s["children"][4]["children"][0]["components"] = {{{"type", "ElectroChainCrutch"}, {"electroGameObj", "Wire"}}};
         },
         "object 'Good/Wire/Spark': ElectroChainCrutch.electroGameObj is its own object or above it"},
        {"a crutch that hides the cloud", [](json& s) { s["children"][4]["components"][0]["electroGameObj"] = "Cloud"; },
         "object 'Good/Wire': ElectroChainCrutch.electroGameObj holds an object to erase or a decoy"},
    };
    for (const BreakCase& c : cases) {
        json stage = DecoratedStage();
        c.breakIt(stage);
        Write("stages/Good.json", stage);
        const ValidationReport report = Run();
        // As with the plain stage, a case must produce one fault and no more, so a decoration rule
        // that also trips another check fails here.
        ASSERT_EQ(report.faults.size(), 1u) << c.what << ::testing::PrintToString(report.faults);
        EXPECT_NE(report.faults[0].find(c.fault), std::string::npos) << c.what << ": " << report.faults[0];
    }
}

// German has the text and stays silent; the Japanese file exists but lacks the id. The fault
// appears once per stage that uses the id, and Good is not reported twice although the sequence
// lists it twice.
TEST_F(Validator, AMissingTaskTextTranslationNamesTheStageTheIdAndTheLanguage) {
    Write("localization/de.json", json{{"stage_task", "Finde es"}});
    Write("localization/ja.json", json{{"other_task", "..."}});
    const ValidationReport report = Run();
    const std::vector<std::string> expected = {
        "stages/Good: object 'Good': localizeID \"stage_task\" has no ja text (localization/ja.json)",
        "stages/Words: object 'Words': localizeID \"stage_task\" has no ja text (localization/ja.json)",
    };
    EXPECT_EQ(report.faults, expected);
}

// Runs build/tools/rubout-validate on the fixture, named by --content or as
// a bare folder; its exit status and what it printed.
struct ToolRun {
    // The exit code of the tool, or -1 if it did not end by a normal exit.
    int status;
    std::string output;
};

// The option is pasted straight in front of the path, so its trailing space is needed; an empty
// option passes the folder as a bare argument.
ToolRun RunTool(const std::filesystem::path& content, const std::string& option = "--content ") {
    const char* build = std::getenv("RUBOUT_BUILD_DIR");
    const auto tool = std::filesystem::path(build ? build : ".") / "tools" / "rubout-validate";
    const auto out = content / "validate-output.txt";
    // Runs through the shell, with standard output sent to a file and standard error dropped, so
    // only what the tool prints as its result is compared. The file lies in the content folder and
    // disappears with the fixture.
    const int status =
        std::system((tool.string() + " " + option + content.string() + " > " + out.string() + " 2>/dev/null").c_str());
    std::ifstream in(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}

// Covers both ways to name the folder: the valid run uses --content and the broken one the bare
// path.
TEST_F(Validator, TheToolExitsWithZeroAndASummaryOrWithOneAndALinePerFault) {
    const ToolRun good = RunTool(root_);
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_EQ(good.output, "rubout-validate: 2 stage(s) of " + root_.string() + " follow every rule\n");

    json stage = GoodStage("Good");
    // Two faults in a single stage, to show that the exit status stays 1 whatever their number and
    // that each gets a line of its own.
    stage["children"][0]["children"] = json::array();
    stage["components"][0]["localizeID"] = "stage_nowhere";
    Write("stages/Good.json", stage);
    const ToolRun broken = RunTool(root_, "");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.output,
              "stages/Good: object 'Good/Cloud': arrayOfErasingObjects[0] has no child 0, the object shown once it is "
              "erased\n"
              "stages/Good: object 'Good': localizeID \"stage_nowhere\" is not in localization/en.json\n");
}

TEST_F(Validator, ReportsASequenceItCannotReadInsteadOfPassing) {
    // The file is valid JSON but its list of levels is empty. With no stage to check there would
    // be no stage faults either, so the validator has to report the sequence itself.
    Write("levels/sequence.json", json{{"levels", json::array()}});
    const ValidationReport report = Run();
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_NE(report.faults[0].find("levels/sequence.json"), std::string::npos) << report.faults[0];
}

}  // namespace
}  // namespace rubout::validate
