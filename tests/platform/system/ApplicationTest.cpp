/*
 * Checks how launch options and build settings decide whether web addresses are recorded or handed
 * to the system, and how language and reachability overrides take effect. Each test sets up its
 * own Application and reads the outcome through getters. The opener in use is recognised by a
 * dynamic_cast to RecordingUrlOpener.
 */
#include "platform/system/Application.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/TemporaryFolder.h"
#include "platform/system/RecordingUrlOpener.h"

namespace platform {
namespace {

TEST(Application, AHeadlessRunRecordsAddressesInsteadOfOpeningThem) {
    rubout_test::TemporaryFolder folder;
    CommandLine options;
    options.headless = true;
    Application app;
    app.ApplyLaunchOptions(options, folder.Path());

    app.OpenURL("https://play.google.com/store/apps/details?id=" + app.Identifier());
    app.OpenURL("https://example.org/promo");

    // The pointer form of the cast yields null for another kind of opener, and the assert then
    // ends the test before Opened is called through it.
    const auto* recorder = dynamic_cast<RecordingUrlOpener*>(&app.GetUrlOpener());
    ASSERT_NE(recorder, nullptr);
    const std::vector<std::string> expected = {"https://play.google.com/store/apps/details?id=com.orvex.rubout",
                                               "https://example.org/promo"};
    EXPECT_EQ(recorder->Opened(), expected);
    // The file holds one address per line in call order, with a newline after the last one too.
    EXPECT_EQ(folder.Read("opened_urls.txt"), expected[0] + "\n" + expected[1] + "\n");
}

// Only a release's windowed run hands addresses to the system; the
// repository's own settings record them even with a window.
TEST(Application, WebAddressesReachTheSystemOnlyFromAReleasesWindowedRun) {
    const struct {
        bool headless;
        Application::WebAddresses handling;
        bool recorded;
    } cases[] = {
        {true, Application::WebAddresses::Record, true},
        {true, Application::WebAddresses::System, true},
        {false, Application::WebAddresses::Record, true},
        {false, Application::WebAddresses::System, false},
    };
    // Headless wins over the handling: the second row asks for System and still expects a
    // recorder.
    for (const auto& c : cases) {
        CommandLine options;
        options.headless = c.headless;
        Application app;
        app.ApplyLaunchOptions(options, "/nonexistent", c.handling);
        EXPECT_EQ(dynamic_cast<RecordingUrlOpener*>(&app.GetUrlOpener()) != nullptr, c.recorded)
            << "headless " << c.headless << ", system " << (c.handling == Application::WebAddresses::System);
    }
    // The temporary Application lives until the end of the full expression, so the pointer is
    // still valid when it is compared.
    EXPECT_NE(dynamic_cast<RecordingUrlOpener*>(&Application().GetUrlOpener()), nullptr) << "and before any options";
}

TEST(Application, TheBuildSettingsNameTheSystemOnlyInSoManyWords) {
    rubout_test::TemporaryFolder folder;
    // Only the exact lower-case string selects System. Wrong case, a wrong type, cut-off JSON, an
    // array at the root and a missing file all fall back to Record.
    const struct {
        const char* text;  // null: no file
        Application::WebAddresses handling;
    } cases[] = {
        {R"({"webAddresses": "system"})", Application::WebAddresses::System},
        {R"({"webAddresses": "record"})", Application::WebAddresses::Record},
        {R"({"webAddresses": "System"})", Application::WebAddresses::Record},
        {R"({"webAddresses": true})", Application::WebAddresses::Record},
        {R"({"webAddresses": "sys)", Application::WebAddresses::Record},
        {R"(["system"])", Application::WebAddresses::Record},
        {nullptr, Application::WebAddresses::Record},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = folder.Path() / "application.json";
        // Without this removal, the null row would read the text left by the row before it.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the settings are read.
        if (c.text) std::ofstream(file) << c.text;
        EXPECT_EQ(Application::WebAddressesFromSettings(file), c.handling) << (c.text ? c.text : "no file");
    }
}

TEST(Application, TheShippedBuildSettingsRecordWebAddresses) {
    // RUBOUT_SOURCE_DIR has to be a string literal, because it is joined to the path by literal
    // concatenation.
    EXPECT_EQ(Application::WebAddressesFromSettings(RUBOUT_SOURCE_DIR "/content/config/application.json"),
              Application::WebAddresses::Record);
}

TEST(Application, TheLanguageOverrideIsMappedLikeASystemLocale) {
    CommandLine options;
    options.language = "zh_TW";
    Application app;
    app.ApplyLaunchOptions(options, "/nonexistent");
    // The tag names no script, so the Taiwan region is what selects zh-Hant.
    EXPECT_EQ(app.SystemLanguage(), "zh-Hant");
}

TEST(Application, AReachabilityOverrideWinsOverTheInterfaces) {
    Application app;
    app.SetReachabilityOverride(NetworkReachability::ReachableViaCarrier);
    // The host's own interfaces may say otherwise; the override keeps the result independent of
    // the machine running the test.
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::ReachableViaCarrier);
}

}  // namespace
}  // namespace platform
