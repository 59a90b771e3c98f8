/*
 * Plays level wins through the event hub and follows the request for a rating from there to the
 * pop-up's end. RateUsManager listens to the hub, creates the pop-up from a miniature prefab and
 * asks a fake gate, which answers by raising ShowRateUs or by doing nothing. Taps at fixed screen
 * points then work the stars and buttons, and a recording opener collects the addresses that would
 * be opened. Timing is counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/sdk/LocalizedTexts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui_content/UiComponents.h"
#include "ui/GameUiComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/GooglePlayLink.h"
#include "ui/NamedSprites.h"
#include "ui/RateUsManager.h"
#include "ui/RateUsPopup.h"

namespace rubout {
namespace {

using platform::Vec2;

// The pop-up in miniature, laid out on a 1080 x 1920 canvas at scale 1:
// five stars in a row (the third full by default), the rate button below
// them (off and not hit-testable), the close button in the corner
// (transparent), the whole group transparent and letting the pointer through.
constexpr const char* PopUpPrefab = R"({
  "name": "RateUs",
  "components": [
    { "type": "Canvas" }, { "type": "RectTransform" },
    { "type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false },
    { "type": "RateUsPopup", "_canvasGroup": "", "_eventManager": "EventManager", "m_stars": "Stars",
      "m_rateButton": "Rate", "m_closeButton": "Close", "headerText": "Title", "headerId": "rate_us_title",
      "rateUsText": "Message", "rateUsId": "rate_us_message", "localizedTexts": "LocalizedTexts",
      "application": "Application" } ],
  "children": [
    { "name": "Title", "components": [ { "type": "RectTransform" }, { "type": "TextLabel" } ] },
    { "name": "Message", "components": [ { "type": "RectTransform" }, { "type": "TextLabel" } ] },
    { "name": "Stars", "components": [
      { "type": "RectTransform" },
      { "type": "StarsBar", "m_stars": ["Stars/1", "Stars/2", "Stars/3", "Stars/4", "Stars/5"] } ],
      "children": [
        { "name": "1", "components": [ { "type": "RectTransform", "anchoredPosition": [-400, 0] },
          { "type": "Image", "sprite": "empty.svg" }, { "type": "Button" },
          { "type": "StarItem", "m_emptySprite": "empty.svg", "m_fullSprite": "full.svg" } ] },
        { "name": "2", "components": [ { "type": "RectTransform", "anchoredPosition": [-200, 0] },
          { "type": "Image", "sprite": "empty.svg" }, { "type": "Button" },
          { "type": "StarItem", "m_emptySprite": "empty.svg", "m_fullSprite": "full.svg" } ] },
        { "name": "3", "components": [ { "type": "RectTransform", "anchoredPosition": [0, 0] },
          { "type": "Image", "sprite": "empty.svg" }, { "type": "Button" },
          { "type": "StarItem", "m_emptySprite": "empty.svg", "m_fullSprite": "full.svg",
            "m_defaultState": true } ] },
        { "name": "4", "components": [ { "type": "RectTransform", "anchoredPosition": [200, 0] },
          { "type": "Image", "sprite": "empty.svg" }, { "type": "Button" },
          { "type": "StarItem", "m_emptySprite": "empty.svg", "m_fullSprite": "full.svg" } ] },
        { "name": "5", "components": [ { "type": "RectTransform", "anchoredPosition": [400, 0] },
          { "type": "Image", "sprite": "empty.svg" }, { "type": "Button" },
          { "type": "StarItem", "m_emptySprite": "empty.svg", "m_fullSprite": "full.svg" } ] } ] },
    { "name": "Rate", "components": [
      { "type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [300, 100] },
      { "type": "Image", "sprite": "rate_off.svg", "raycastTarget": false },
      { "type": "Button", "targetGraphic": "Rate" },
      { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Rate",
        "onStateSprite": "rate_on.svg", "offStateSprite": "rate_off.svg" } ] },
    { "name": "Close", "components": [
      { "type": "RectTransform", "anchoredPosition": [400, 400] },
      { "type": "Image", "color": [1, 1, 1, 0], "raycastTarget": false },
      { "type": "Button", "targetGraphic": "Close" },
      { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Close" } ] } ] })";

// The canvas centre is (540, 960) on screen.
constexpr Vec2 StarAt[] = {{140, 960}, {340, 960}, {540, 960}, {740, 960}, {940, 960}};
// The button sits 300 below the canvas centre: 960 - 300 = 660.
constexpr Vec2 RateAt{540, 660};
// The offset (400, 400) from the centre gives (540 + 400, 960 + 400).
constexpr Vec2 CloseAt{940, 1360};

// Application takes ownership of the opener, so the addresses go into a vector of the fixture that
// the test can still read.
class RecordedUrls : public platform::UrlOpener {
public:
    explicit RecordedUrls(std::vector<std::string>& urls) : urls_(urls) {}
    void Open(std::string_view url) override { urls_.emplace_back(url); }

private:
    std::vector<std::string>& urls_;
};

// The ad controller's part: the SDK's gate agrees or refuses.
class FakeGate : public RateUsGate {
public:
    explicit FakeGate(EventManager& hub) : hub_(hub) {}
    // The request is counted even when it is refused. On agreement the pop-up hears of it inside
    // this call, without waiting for a frame.
    void ShowRateUsPopup() override {
        ++asked;
        if (agrees) hub_.ShowRateUs.Raise();
    }
    bool agrees = true;
    int asked = 0;

private:
    EventManager& hub_;
};

class RateUsTest : public testing::GameUiWorld {
protected:
    // Order matters here: the hub is initialised before the manager attaches to its events, and
    // manager.Init comes last, when its pointers and its prefab are in place.
    RateUsTest() {
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        shared.Register<EventManager>("EventManager", hub);
        shared.Register<platform::LocalizedTextSource>("LocalizedTexts", texts);
        shared.Register<platform::Application>("Application", application);
        application.SetUrlOpener(std::make_unique<RecordedUrls>(opened));
        data.eventManager = &hub;
        data.settings = &store;
        // Enough room for the longest run below: five wins from level 1 bring the index to 5, the
        // last of six levels.
        data.numOfLevels = [] { return 6; };
        hub.Init();
        manager.m_events = &hub;
        manager.m_data = &data;
        manager.m_orvexController = &gate;
        manager.rateUsPrefab =
            platform::PrefabAsset::Load("prefabs/RateUs", nlohmann::json::parse(PopUpPrefab), registry, shared, sprites);
        manager.Init();
    }

    // The player wins the level they are on and takes the next button: the
    // level manager has advanced the position by the time the level finishes.
    void WinAndLeave() {
        // Handlers therefore see the index of the next level. On leaving level 2 it has already
        // gone from 1 to 2.
        data.SetLevelIndex(data.LevelIndex() + 1);
        hub.erasingEvents.OnLevelWon.Raise();
        hub.erasingEvents.OnLevelFinished.Raise();
        Frame();
    }
    // Levels count from 1 and the index from 0, so level 4 is index 3.
    void StartAt(int level) { data.SetLevelIndex(level - 1); }
    // Stops at the win, with no finish event and no frame, so a test can look at what the win
    // alone has caused and count frames from there.
    void WinLevel() {
        data.SetLevelIndex(data.LevelIndex() + 1);
        hub.erasingEvents.OnLevelWon.Raise();
    }

    // Searches the roots of the active scene anew on each call, because the pop-up comes and goes.
    // Null means it has not been made yet or is already destroyed.
    RateUsPopup* PopUp() {
        for (std::size_t i = 0; i < world.ActiveScene().RootCount(); ++i)
            if (auto* popUp = world.ActiveScene().Root(i).GetComponent<RateUsPopup>()) return popUp;
        return nullptr;
    }
    template <class T>
    T* Find(const char* path) {
        // Needs a living pop-up and an existing path, as neither result is tested for null.
        return PopUp()->GetObject().Find(path)->GetComponent<T>();
    }
    float Alpha() { return PopUp()->GetObject().GetComponent<platform::CanvasGroup>()->Alpha(); }
    int Rating() { return Find<StarsBar>("Stars")->Rating(); }
    // NamedSprites names a sprite after its path, so the name shows which of the two pictures is
    // in place.
    std::string SpriteOf(const char* path) { return Find<platform::Image>(path)->GetSprite()->Name(); }

    // Wins levels 1 to 3 from a fresh start; the pop-up is then showing.
    void ReachTheShownPopUp() {
        WinAndLeave();
        WinAndLeave();
        WinLevel();
        // 90 frames are 1.5 seconds, which leaves half a second for the fade.
        Frames(90);  // the fade in starts one second after the win
    }
    // Takes two frames, one for the press and one for the release, which counts in the tests that
    // measure time.
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    // The first table is the player's language and the second is English. The title is only in the
    // first and the message only in the second, so the two labels show both the direct hit and the
    // fallback.
    platform::LocalizedTexts texts{{{"rate_us_title", "Tu aimes Rubout ?"}}, {{"rate_us_message", "Rate it"}}};
    platform::Application application;
    std::vector<std::string> opened;
    EventManager hub;
    platform::StoredSettings store;
    DataManager data;
    // Declared after the hub, to which it keeps a reference.
    FakeGate gate{hub};
    RateUsManager manager;
};

// The address expected when a test leaves the application's identifier as it is.
constexpr const char* Listing = "https://play.google.com/store/apps/details?id=com.orvex.rubout";

TEST_F(RateUsTest, ThePopUpIsMadeHiddenOnLeavingLevelTwoAndShownASecondAfterTheWinOfLevelThree) {
    WinAndLeave();
    EXPECT_EQ(PopUp(), nullptr) << "nothing after level 1";
    WinAndLeave();
    ASSERT_NE(PopUp(), nullptr) << "made on leaving level 2";
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(PopUp()->GetObject().GetComponent<platform::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(Find<platform::TextLabel>("Title")->Text(), "Tu aimes Rubout ?");
    EXPECT_EQ(Find<platform::TextLabel>("Message")->Text(), "Rate it") << "English where the language has none";

    WinLevel();
    EXPECT_EQ(gate.asked, 1);
    EXPECT_TRUE(PopUp()->GetObject().GetComponent<platform::CanvasGroup>()->BlocksRaycasts())
        << "it takes the pointer at once, still invisible";
    // WinLevel ran no frame, so this is frame 58 after the win, just short of the 60 that make a
    // second. Four more reach frame 62, when the fade has begun.
    Frames(58);
    EXPECT_EQ(Alpha(), 0);
    Frames(4);
    EXPECT_GT(Alpha(), 0) << "the fade starts a second after the win";

    // Two more levels pass to show that the question is not put again.
    WinAndLeave();
    WinAndLeave();
    EXPECT_EQ(gate.asked, 1) << "asked once per run";
    // Once it has asked, the manager no longer listens to either event.
    EXPECT_EQ(hub.erasingEvents.OnLevelFinished.HandlerCount(), 0u);
    EXPECT_EQ(hub.erasingEvents.OnLevelWon.HandlerCount(), 0u);
}

// The gate is asked as usual but raises nothing, so the pop-up made on leaving level 2 stays as it
// was created.
TEST_F(RateUsTest, ARefusingGateLeavesThePopUpHiddenAndLettingThePointerThrough) {
    gate.agrees = false;
    ReachTheShownPopUp();
    EXPECT_EQ(gate.asked, 1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(PopUp()->GetObject().GetComponent<platform::CanvasGroup>()->BlocksRaycasts());
}

TEST_F(RateUsTest, APlayerWhoStartsAtLevelFourIsNeverAsked) {
    StartAt(4);
    // Level 4 is the first to end here, and that one finish is enough for the manager to detach.
    WinAndLeave();
    EXPECT_EQ(hub.erasingEvents.OnLevelFinished.HandlerCount(), 0u) << "the flow ends at the first level's end";
    StartAt(2);  // even a jump back to level 2 no longer arms it
    WinAndLeave();
    WinLevel();
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_EQ(gate.asked, 0);
}

// The third star is drawn full by m_defaultState alone. That is decoration and does not count as a
// choice, so the rating stays 0 until a tap.
TEST_F(RateUsTest, ADefaultFullStarLooksFullButTheRatingIsZeroAndTheRateButtonIsDead) {
    ReachTheShownPopUp();
    EXPECT_EQ(SpriteOf("Stars/3"), "full.svg");
    EXPECT_EQ(Rating(), 0);
    Tap(RateAt);
    Frames(20);
    EXPECT_NE(PopUp(), nullptr) << "the rate button takes no tap before a star";
    EXPECT_EQ(SpriteOf("Rate"), "rate_off.svg");
}

TEST_F(RateUsTest, ARatingOfThreeOpensNothingAndClosesThePopUpForGood) {
    ReachTheShownPopUp();
    Tap(StarAt[2]);
    EXPECT_EQ(Rating(), 3);
    EXPECT_EQ(SpriteOf("Stars/1"), "full.svg");
    EXPECT_EQ(SpriteOf("Rate"), "rate_on.svg");
    // A lower star takes back the higher ones: from 3 down to 1, which empties the third.
    Tap(StarAt[0]);
    EXPECT_EQ(Rating(), 1);
    EXPECT_EQ(SpriteOf("Stars/3"), "empty.svg");
    // The rating in force now is 1, because the second tap replaced the 3. The button closes the
    // pop-up without opening an address.
    Tap(RateAt);
    // 15 frames leave room for the fade out and for the destruction after it.
    Frames(15);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(PopUp(), nullptr) << "faded out and destroyed";
}

TEST_F(RateUsTest, FiveThenFourStarsOpenTheStoreListingAndClose) {
    ReachTheShownPopUp();
    Tap(StarAt[4]);
    // The last tap decides, so the rating falls from 5 to 4, which is still enough for the
    // listing.
    Tap(StarAt[3]);
    EXPECT_EQ(Rating(), 4);
    EXPECT_EQ(SpriteOf("Stars/4"), "full.svg");
    EXPECT_EQ(SpriteOf("Stars/5"), "empty.svg");
    Tap(RateAt);
    // Checked before any further frame: the address is opened by the tap itself and does not wait
    // for the fade.
    EXPECT_EQ(opened, std::vector<std::string>{Listing});
    Frames(15);
    EXPECT_EQ(PopUp(), nullptr);
}

TEST_F(RateUsTest, AnIdentifierThatIsNoApplicationIdOpensNothingAndIsLogged) {
    // The & would start a second parameter in the address, so the identifier is refused as a whole
    // and not cut short.
    application.SetIdentifier("com.orvex.rubout&referrer=elsewhere");
    ReachTheShownPopUp();
    Tap(StarAt[4]);
    // The count runs on for the whole process, so the test compares it with its value just before
    // the tap.
    const std::size_t errors = platform::Log::ErrorCount();
    Tap(RateAt);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(platform::Log::ErrorCount(), errors + 1);
    Frames(15);
    EXPECT_EQ(PopUp(), nullptr) << "it closes all the same";
}

// Frames since the win: 90 to reach the pop-up, 92 after the first tap, 212 after the wait, 214
// after the second tap and 229 after the next 15. All are short of the 240 that make four seconds.
// Another 40 lead to 269, beyond 240 plus the ten of the button's fade.
TEST_F(RateUsTest, TheCloseButtonTakesNoTapForFourSecondsThenCloses) {
    ReachTheShownPopUp();  // 1.5 s after the win
    Tap(CloseAt);
    EXPECT_NE(PopUp(), nullptr);
    Frames(2 * 60);  // 3.5 s: still hidden
    Tap(CloseAt);
    Frames(15);
    EXPECT_NE(PopUp(), nullptr);
    Frames(40);  // past 4 s and the ten-frame fade of the button
    Tap(CloseAt);
    Frames(15);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_TRUE(opened.empty());
}

struct LinkCase {
    const char* identifier;
    bool valid;
};

TEST(GooglePlayLink, OnlyAReverseDnsApplicationIdGoesIntoTheAddress) {
    // A valid id has at least two parts separated by dots. No part may be empty or start with a
    // digit, and the accepted rows use only ASCII letters, digits and underscores. The refused
    // rows each break one of these rules.
    const LinkCase cases[] = {
        {"com.orvex.rubout", true}, {"com.Orvex_2.rubout", true}, {"rubout", false},
        {"", false}, {"com..rubout", false}, {".com.rubout", false}, {"com.rubout.", false},
        {"com.2orvex.rubout", false}, {"com.orvex.rubout&hl=en", false}, {"com.orvex/../x", false},
        {"com.orvex rubout", false}, {"com.orvex.rubout%26", false}, {"com.orvéx.rubout", false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto link = GooglePlayLink::For(c.identifier);
        EXPECT_EQ(link.has_value(), c.valid);
        // A refused identifier gives an empty optional, which must not be dereferenced.
        if (link) {
            EXPECT_EQ(*link, std::string("https://play.google.com/store/apps/details?id=") + c.identifier);
        }
    }
}

}  // namespace
}  // namespace rubout
