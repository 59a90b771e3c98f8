// The cross-promotion: UiManager makes the pop-up as the last level loads
// (when the remote switch is on), and ZunPromoPrefab waits, shows on the
// win with its video, and leaves by its buttons or by a level that ends
// without a win.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/sdk/RemoteConfigSource.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui_content/UiComponents.h"
#include "ui/GameUiComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"
#include "ui/PromotedGame.h"
#include "ui/UiManager.h"
#include "ui/ZunPromoPrefab.h"
#include "platform/video/VideoContent.h"
#include "platform/video/VideoPlayer.h"

namespace rubout {
namespace {

using platform::Vec2;

// The pop-up in miniature on a 1080 x 1920 canvas at scale 1: the video,
// the play button below it, the close button in the corner (transparent),
// the whole group transparent and letting the pointer through.
constexpr const char* PopUpPrefab = R"({
  "name": "Promo",
  "components": [
    { "type": "Canvas" }, { "type": "RectTransform" },
    { "type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false },
    { "type": "ZunPromoPrefab", "_canvasGroup": "", "_eventManager": "EventManager", "videoPlayer": "Video",
      "m_playButton": "Play", "m_closeButton": "Close", "promotedGame": "PromotedGame",
      "application": "Application" } ],
  "children": [
    { "name": "Video", "components": [
      { "type": "RectTransform", "sizeDelta": [800, 450] }, { "type": "Image", "sprite": "poster.svg" },
      { "type": "VideoPlayer", "clip": "video/promo.ogv", "targetImage": "Video" } ] },
    { "name": "Play", "components": [
      { "type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [400, 140] },
      { "type": "Image" }, { "type": "Button", "targetGraphic": "Play" },
      { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Play" } ] },
    { "name": "Close", "components": [
      { "type": "RectTransform", "anchoredPosition": [400, 400] },
      { "type": "Image", "color": [1, 1, 1, 0], "raycastTarget": false },
      { "type": "Button", "targetGraphic": "Close" },
      { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Close" } ] } ] })";

// The canvas centre is (540, 960) on screen, y up.
constexpr Vec2 PlayAt{540, 560};
// The button's offset of (400, 400) from the centre gives 540 + 400 = 940 and 960 + 400 = 1360. A
// change to the offsets in the prefab has to be repeated in these points.
constexpr Vec2 CloseAt{940, 1360};
// Serves both as the address Play has to open and as the one PromotedGame has to build from its
// application id.
constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=com.orvex.zunhop";

// Sprites by name, and the shipped clip for the video.
class PromoAssets : public testing::NamedSprites {
public:
    // A clip is read from this one file whatever PATH says; the path is only passed on into the
    // clip. Requests for other types go to the sprites by name.
    std::shared_ptr<void> Provide(const std::string& path, std::type_index type) override {
        if (type != typeid(platform::VideoClip)) return NamedSprites::Provide(path, type);
        std::ifstream in(RUBOUT_SOURCE_DIR "/content/video/promo.ogv", std::ios::binary);
        // The iterator pair takes in the whole file as bytes, and the shared_ptr<void> still
        // destroys the object as a VideoClip.
        return std::make_shared<platform::VideoClip>(
            std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, path);
    }
};

class FakeRemote : public platform::RemoteConfigSource {
public:
    // Returns the member itself, so what SetSwitch puts there is what the next call sees.
    const platform::RemoteConfig& GetRemoteConfig() override { return values; }
    platform::RemoteConfig values;
};

// The application owns the opener, so the addresses go into a vector of the fixture, where a test
// can read them after the opener is handed over.
class RecordedUrls : public platform::UrlOpener {
public:
    explicit RecordedUrls(std::vector<std::string>& urls) : urls_(urls) {}
    void Open(std::string_view url) override { urls_.emplace_back(url); }

private:
    std::vector<std::string>& urls_;
};

class ZunPromoTest : public testing::GameUiWorld {
protected:
    // The prefab's JSON names component types and shared objects, such as "EventManager", so both
    // are registered here, before Start loads it. The number of levels is given as a function that
    // reads the member when called, which lets Start set it later.
    ZunPromoTest() {
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        platform::RegisterVideoComponents(registry);
        shared.Register<EventManager>("EventManager", hub);
        shared.Register<PromotedGame>("PromotedGame", promoted);
        shared.Register<platform::Application>("Application", application);
        application.SetUrlOpener(std::make_unique<RecordedUrls>(opened));
        data.eventManager = &hub;
        data.settings = &store;
        data.numOfLevels = [this] { return levels; };
        config.remoteConfig = &remote;
        hub.Init();
        SetSwitch(1);
    }
    // None: the remote configuration does not carry the key.
    void SetSwitch(std::optional<int> value) {
        // An absent key and a key of 0 are different inputs that both have to leave the promotion
        // off.
        nlohmann::json values = nlohmann::json::object();
        if (value) values["gameplay_zunPromo"] = *value;
        remote.values = platform::RemoteConfig::FromJson(values, "test");
    }
    // Start-up with LEVELS levels, the manager's place after the level manager.
    void Start(int levelCount) {
        // The level count and the references are in place before Init, and a test has to call
        // Start before it loads a level. The prefab comes from the text above.
        levels = levelCount;
        manager.dataManager = &data;
        manager.eventManager = &hub;
        manager.configManager = &config;
        manager.zunPromoPopUp =
            platform::PrefabAsset::Load("prefabs/Promo", nlohmann::json::parse(PopUpPrefab), registry, shared, assets);
        manager.Init();
    }
    // The level position, as the level manager would have wrapped it.
    void LoadLevelAt(int index) {
        // The position is stored before the event is raised, since the event carries no index.
        // Positions count from 0, so with three levels the last is 2.
        store.SetInt("Level", index);
        hub.erasingEvents.LoadLevel.Raise();
        Frame();
    }
    // Looked up in the scene at each call, because pop-ups come and go during a test. It gives
    // null when there is none, so the accessors below, which dereference what they find, are only
    // for use while a pop-up exists.
    platform::SceneObject* PopUp() { return ActiveScene().Find("Promo"); }
    platform::CanvasGroup& Group() { return *PopUp()->GetComponent<platform::CanvasGroup>(); }
    platform::Image& CloseImage() { return *ActiveScene().Find("Promo/Close")->GetComponent<platform::Image>(); }
    platform::VideoPlayer& Video() { return *ActiveScene().Find("Promo/Video")->GetComponent<platform::VideoPlayer>(); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    PromoAssets assets;
    EventManager hub;
    platform::StoredSettings store;
    DataManager data;
    FakeRemote remote;
    ConfigManager config;
    PromotedGame promoted{StorePage, {}};
    platform::Application application;
    std::vector<std::string> opened;
    UiManager manager;
    int levels = 3;
};

class ZunPromoSwitchOffTest : public ZunPromoTest, public ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(ZunPromoSwitchOffTest, NoLoadMakesAPopUp) {
    SetSwitch(GetParam());
    Start(3);
    // Goes past the last position twice, so a pop-up that came only on a second pass would be
    // caught too.
    for (int index : {0, 1, 2, 0, 2}) {
        LoadLevelAt(index);
        EXPECT_EQ(PopUp(), nullptr) << "level index " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(ZeroOrAbsent, ZunPromoSwitchOffTest, ::testing::Values(std::optional<int>(0), std::nullopt));

TEST_F(ZunPromoTest, OnlyTheLoadOfTheLastPositionMakesAPopUpOnEveryPass) {
    Start(3);
    for (int index : {0, 1}) {
        LoadLevelAt(index);
        EXPECT_EQ(PopUp(), nullptr) << index;
    }
    LoadLevelAt(2);
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(Group().Alpha(), 0) << "it waits invisible";
    EXPECT_FALSE(Group().BlocksRaycasts()) << "and lets the pointer through";
    // The level ends without a win (a debug jump to the first level): the waiting pop-up goes.
    store.SetInt("Level", 0);
    // Ending the stage also leads to the next load, as the one-level test shows. That is why
    // position 0 is stored first: with 2 still there, a new pop-up would take the place of the one
    // that goes.
    hub.erasingEvents.FinishStage();
    Frame();
    EXPECT_EQ(PopUp(), nullptr);
    LoadLevelAt(0);
    EXPECT_EQ(PopUp(), nullptr);
    LoadLevelAt(2);  // the second pass
    EXPECT_NE(PopUp(), nullptr);
}

TEST_F(ZunPromoTest, AOneLevelSequenceMakesAPopUpOnEveryLoad) {
    // With one level, position 0 is the first and the last at once. No test code raises LoadLevel
    // here; FinishStage alone has to bring each load.
    Start(1);
    for (int load = 0; load < 3; ++load) {
        hub.erasingEvents.FinishStage();  // the waiting one goes, a new one comes
        Frame();
        ASSERT_NE(PopUp(), nullptr) << "load " << load;
        EXPECT_NE(PopUp()->GetComponent<ZunPromoPrefab>(), nullptr);
    }
}

TEST_F(ZunPromoTest, TheWinShowsThePopUpWithItsVideoAndTheCloseButtonFadesInAfterThreeAndAHalfSeconds) {
    Start(3);
    LoadLevelAt(2);
    Frames(10);
    EXPECT_FALSE(Video().IsPlaying()) << "ready, paused, while the level is played";
    EXPECT_EQ(Video().FrameShown(), 0);

    hub.erasingEvents.OnLevelWon.Raise();
    // Checked with no frame in between, so the handler itself has to set it. Were it left to the
    // fade, taps could still reach what lies below the invisible pop-up during the first half
    // second.
    EXPECT_TRUE(Group().BlocksRaycasts()) << "it takes the pointer at once";
    EXPECT_EQ(Group().Alpha(), 0);
    Frames(29);
    EXPECT_EQ(Group().Alpha(), 0) << "nothing shows for half a second";
    // Half a second is 30 frames at 60 a second; the checks stand at 29 and 31, one on each side.
    Frames(2);
    EXPECT_GT(Group().Alpha(), 0);
    EXPECT_TRUE(Video().IsPlaying());

    // The close button: transparent until 3.5 s after the win (210 frames).
    Frames(177);
    // 29 + 2 + 177 = 208 frames lie two before the 210 of the limit, and four more make 212, two
    // after it. The margin keeps the rounding of summed frame times from deciding the result.
    EXPECT_EQ(CloseImage().GetColor().a, 0) << "208 frames after the win";
    Frames(4);
    EXPECT_GT(CloseImage().GetColor().a, 0) << "212 frames after the win";
    // From about frame 30 to frame 212 is some three seconds of playing; the bound of 48 video
    // frames leaves room for a slow start.
    EXPECT_GT(Video().FrameShown(), 24 * 2) << "the video has been playing for three seconds";

    // Once shown, the end of the level does not take it away.
    hub.erasingEvents.FinishStage();
    Frame();
    EXPECT_NE(PopUp(), nullptr);
}

TEST_F(ZunPromoTest, PlayOpensTheStorePageAndRemovesThePopUpInTheSameFrame) {
    Start(3);
    LoadLevelAt(2);
    hub.erasingEvents.OnLevelWon.Raise();
    Frames(60);
    // One second is past the delay and the fade-in. This has to hold before the press, or a tap
    // that the group ignores would look like a broken Play button.
    ASSERT_TRUE(Group().Interactable());
    Press(PlayAt);

    EXPECT_TRUE(opened.empty());
    // The action belongs to the release: the press alone has opened nothing, and the release opens
    // the page exactly once.
    Release(PlayAt);
    EXPECT_EQ(opened, std::vector<std::string>{StorePage});
    EXPECT_EQ(PopUp(), nullptr) << "gone at the end of the frame of the tap";
}

TEST_F(ZunPromoTest, CloseFadesThePopUpOutBeforeItGoes) {
    Start(3);
    LoadLevelAt(2);
    hub.erasingEvents.OnLevelWon.Raise();
    // Four seconds are 240 frames, past the 210 after which the close button begins to appear. The
    // prefab starts it transparent and with its raycastTarget off.
    Frames(60 * 4);
    Tap(CloseAt);
    EXPECT_NE(PopUp(), nullptr);
    EXPECT_LT(Group().Alpha(), 1);
    // Unlike Play, closing takes time: the pop-up is still there after the tap, already fading,
    // and is gone at most 12 frames later, a fifth of a second.
    Frames(12);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ZunPromoTest, WithoutAValidStoreAddressPlayOpensNothingSaysSoAndStillRemovesThePopUp) {
    // Assigning to the member changes the very object that was registered under "PromotedGame",
    // and does so before the prefab is loaded.
    promoted = PromotedGame{};
    Start(3);
    LoadLevelAt(2);
    hub.erasingEvents.OnLevelWon.Raise();
    Frames(60);
    // The counter belongs to the log and not to this test, so only the difference across the tap
    // is compared.
    const std::size_t errors = platform::Log::ErrorCount();
    Tap(PlayAt);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(platform::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(PopUp(), nullptr);
}

TEST(PromotedGameTest, OnlyAnApplicationIdBecomesAStorePage) {
    // Besides one good id, the cases cover an id with characters that would add a parameter to the
    // address, one without a dot, a number in place of a string, a missing key, and settings that
    // are not an object.
    const struct {
        nlohmann::json settings;
        const char* address;  // empty: none
    } cases[] = {
        {{{"promotedApplicationId", "com.orvex.zunhop"}}, StorePage},
        {{{"promotedApplicationId", "com.orvex.zun&id=evil"}}, ""},
        {{{"promotedApplicationId", "zunhop"}}, ""},
        {{{"promotedApplicationId", 7}}, ""},
        {nlohmann::json::object(), ""},
        {nlohmann::json::array(), ""},
    };
    for (const auto& c : cases) {
        const PromotedGame game = PromotedGame::FromJson(c.settings);
        EXPECT_EQ(game.storeAddress, c.address) << c.settings.dump();
        // Exactly one of the two is filled: a usable id leaves the problem empty, and each refused
        // input gives a problem and no address.
        EXPECT_EQ(game.problem.empty(), !std::string(c.address).empty()) << c.settings.dump();
    }
}

}  // namespace
}  // namespace rubout
