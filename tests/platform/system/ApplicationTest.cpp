#include "platform/system/Application.h"

#include <gtest/gtest.h>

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

    const auto* recorder = dynamic_cast<RecordingUrlOpener*>(&app.GetUrlOpener());
    ASSERT_NE(recorder, nullptr);
    const std::vector<std::string> expected = {"https://play.google.com/store/apps/details?id=com.orvex.rubout",
                                               "https://example.org/promo"};
    EXPECT_EQ(recorder->Opened(), expected);
    EXPECT_EQ(folder.Read("opened_urls.txt"), expected[0] + "\n" + expected[1] + "\n");
}

TEST(Application, TheLanguageOverrideIsMappedLikeASystemLocale) {
    CommandLine options;
    options.language = "zh_TW";
    Application app;
    app.ApplyLaunchOptions(options, "/nonexistent");
    EXPECT_EQ(app.SystemLanguage(), "zh-Hant");
}

TEST(Application, AReachabilityOverrideWinsOverTheInterfaces) {
    Application app;
    app.SetReachabilityOverride(NetworkReachability::ReachableViaCarrier);
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::ReachableViaCarrier);
}

}  // namespace
}  // namespace platform
