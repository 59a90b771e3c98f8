/*
 * Drives the settings panel with presses on a small hand-built scene and checks the slide of the
 * column, the turn of the burger and the effect of the buttons. Build prepares the fakes, makes
 * and wires the tree and hands it to the canvas; only then can a test tap. The effects are read
 * back from the store, the event hub, the consent fake and the sprites shown. A test that taps a
 * button in the column first taps the burger and waits for the slide, since the closed column lies
 * above the screen.
 */
#include "ui/SettingsPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

using platform::Vec2;

// Gives the answer the test has set and counts the revocations; an empty optional stands for
// having no answer.
class FakeConsent : public platform::ConsentSource {
public:
    std::optional<bool> ConsentRulesApply() const override { return rulesApply; }
    void RevokeConsent() override { ++revocations; }
    std::optional<bool> rulesApply;
    int revocations = 0;
};

// The settings menu as the game screen lays it out: the burger near the top
// left, resting at 300 degrees, and a column of switches hidden above the
// screen behind it, 120 units big and 200 apart. The column may hold a
// consent and a debug button after the three switches.
class SettingsPanelTest : public testing::GameUiWorld {
protected:
    struct Layout {
        bool consentButton = false;
        bool debugButton = false;
        std::optional<bool> rulesApply;
    };

    SettingsPanelTest() {
        data.eventManager = &hub;
        data.settings = &store;
        hub.Init();
    }

    // A stored value that should show from the start has to be set before this call. The pointers
    // to the optional buttons stay null unless LAYOUT asks for them, and the panel is given those
    // nulls as they are.
    void Build(Layout layout) {
        consent.rulesApply = layout.rulesApply;

        auto holder = platform::SceneObject::Create("SettingsPanel");
        group = &holder->CreateChild("Group").AddComponent<platform::RectTransform>();
        group->SetAnchorMin({0, 1});
        group->SetAnchorMax({0, 1});
        // With the pivot on the lower edge, the anchored y is the height of that edge over the top
        // of the screen: at 10 the whole column is out of sight, and opening lowers y.
        group->SetPivot({0.5f, 0});
        group->SetAnchoredPosition({80, StartY});
        group->SetSizeDelta({120, 1000});
        auto& column = group->GetObject().AddComponent<platform::VerticalLayoutGroup>();
        // A button of 120 and a gap of 80 make the 200 units a button that the expected slides
        // count on. Five buttons take 5 * 120 + 4 * 80 = 920, which still fits the group's 1000.
        column.spacing = 80;
        column.childAlignment = platform::VerticalLayoutGroup::Alignment::Lower;

        sound = &AddButton(group->GetObject(), "Sound");
        music = &AddButton(group->GetObject(), "Music");
        vibro = &AddButton(group->GetObject(), "Vibration");
        if (layout.consentButton) gdpr = &AddButton(group->GetObject(), "Consent");
        if (layout.debugButton) debug = &AddButton(group->GetObject(), "Debug");
        burger = &AddButton(*holder, "Burger");
        burger->GetTransform().SetLocalEulerZ(SettingsPanel::ClosedAngle);
        auto& burgerRect = *burger->GetObject().GetComponent<platform::RectTransform>();
        burgerRect.SetAnchorMin({0, 1});
        burgerRect.SetAnchorMax({0, 1});
        burgerRect.SetAnchoredPosition({80, -62});

        panel = &holder->AddComponent<SettingsPanel>();
        panel->m_eventManager = &hub;
        panel->m_dataManager = &data;
        panel->m_settingsButton = burger;
        panel->m_soundButton = sound;
        panel->m_musicButton = music;
        panel->m_vibroButton = vibro;
        panel->m_gdprButton = gdpr;
        panel->m_debugButton = debug;
        panel->m_buttonGroup = group;
        panel->consent = &consent;
        // The canvas takes over the tree once all references are set. The fixture's raw pointers
        // stay good because only the ownership moves, not the objects.
        canvas.AddChild(std::move(holder));
        Frame();
    }

    // Image, button and controller share one object, which lets Tap and SpriteOf find the
    // rectangle and the sprite from the controller alone.
    ButtonController& AddButton(platform::SceneObject& parent, std::string name) {
        platform::Image& image = AddImage(parent, std::move(name), {0, 0}, {120, 120});
        platform::SceneObject& object = image.GetObject();
        auto& button = object.AddComponent<platform::Button>();
        button.targetGraphic = &image;
        auto& controller = object.AddComponent<ButtonController>();
        controller.m_eventManager = &hub;
        controller.m_button = &button;
        controller.onStateSprite = on;
        controller.offStateSprite = off;
        return controller;
    }

    // A press and a release on BUTTON where it is now: two frames.
    void Tap(const ButtonController& button) {
        const auto corners = button.GetObject().GetComponent<platform::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre. It is worked out
        // anew for each tap because the column moves.
        const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        Press(centre);
        Release(centre);
    }

    float GroupY() const { return group->AnchoredPosition().y; }
    float BurgerAngle() const { return burger->GetTransform().LocalEulerZ(); }
    const platform::Sprite* SpriteOf(const ButtonController& button) const {
        return button.GetObject().GetComponent<platform::Image>()->GetSprite().get();
    }

    // Frames until the slide is over, counting the one the tap's release ran in.
    int FramesToRest(int limit = 60) {
        // Reaching LIMIT ends the wait without a failure, so a slide that never stops cannot hang
        // the test; noticing it is left to the checks after the call.
        int frames = 1;
        while (panel->IsAnimating() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    static constexpr float StartY = 10;

    EventManager hub;
    platform::StoredSettings store;
    DataManager data;
    FakeConsent consent;
    std::shared_ptr<platform::Sprite> on = SolidSprite(platform::Color::White(), "on");
    std::shared_ptr<platform::Sprite> off = SolidSprite(platform::Color::Black(), "off");
    platform::RectTransform* group = nullptr;
    ButtonController* sound = nullptr;
    ButtonController* music = nullptr;
    ButtonController* vibro = nullptr;
    ButtonController* gdpr = nullptr;
    ButtonController* debug = nullptr;
    ButtonController* burger = nullptr;
    SettingsPanel* panel = nullptr;
};

struct SlideCase {
    const char* name;
    bool debugButton;
    // STEPS counts the frames that move the group. Three buttons ask for 3 * 200 + 50 = 650 units;
    // ten steps of 60 give 600 and eleven give 660, so the group rests at 660. Four ask for 850
    // and rest at 15 * 60 = 900.
    int buttons, steps;
    float rest;  // below the start, where the open group stops
    // GoogleTest finds this through argument-dependent lookup and prints the case by its name.
    friend void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsPanelSlideTest : public SettingsPanelTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SettingsPanelSlideTest, OpensInWholeStepsPastItsTargetAndClosesExactlyWhereItStarted) {
    const SlideCase c = GetParam();
    Build({.consentButton = false, .debugButton = c.debugButton, .rulesApply = {}});
    ASSERT_EQ(panel->NumObjectsInGroup(), c.buttons);

    Press({80, 1920 - 62});
    Release({80, 1920 - 62});  // the slide's first step runs inside the tap's frame
    EXPECT_FLOAT_EQ(GroupY(), StartY - 60);
    std::vector<float> positions{GroupY()};
    while (panel->IsAnimating()) {
        Frame();
        positions.push_back(GroupY());
    }
    EXPECT_FLOAT_EQ(GroupY(), StartY - c.rest);
    // The last entry comes from the frame that only finds the slide over, so with three buttons 12
    // entries mean 11 moves.
    EXPECT_EQ(static_cast<int>(positions.size()) - 1, c.steps) << "frames of movement, the resting one aside";
    EXPECT_TRUE(panel->Opened());

    Tap(*burger);
    FramesToRest();
    // The opening went 10 units past its target of 650; a close that travelled only 650 would stop
    // short of the start and the group would drift with each use.
    EXPECT_FLOAT_EQ(GroupY(), StartY);
    EXPECT_FALSE(panel->Opened());
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsPanelSlideTest,
                         ::testing::Values(SlideCase{"Three", false, 3, 11, 660},
                                           SlideCase{"Four", true, 4, 15, 900}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, TheBurgerTurnsTwentyDegreesAFrameBetweenItsTwoRestingAngles) {
    Build({});
    Press({80, 1920 - 62});
    Release({80, 1920 - 62});
    std::vector<float> opening{BurgerAngle()};
    for (int i = 0; i < 7; ++i) {
        Frame();
        opening.push_back(BurgerAngle());
    }
    // The tap's own frame takes the first 20 degrees off 300, and the sixth step reaches 180. The
    // repeated 180s show that the burger stands still while the group, with its eleven steps,
    // slides on.
    EXPECT_EQ(opening, (std::vector<float>{280, 260, 240, 220, 200, 180, 180, 180}));

    // The slide has to be over before the next tap, or that tap would be dropped.
    FramesToRest();
    Tap(*burger);
    std::vector<float> closing{BurgerAngle()};
    for (int i = 0; i < 6; ++i) {
        Frame();
        closing.push_back(BurgerAngle());
    }
    EXPECT_EQ(closing, (std::vector<float>{200, 220, 240, 260, 280, 300, 300}));
}

TEST_F(SettingsPanelTest, ASecondTapWhileTheGroupSlidesIsDropped) {
    Build({});
    Tap(*burger);
    Tap(*burger);  // two frames later, mid-slide
    EXPECT_TRUE(panel->IsAnimating());
    // Had the second tap been obeyed, at once or after the slide, the panel would not come to rest
    // open at the full 660.
    FramesToRest();
    EXPECT_TRUE(panel->Opened());
    EXPECT_FLOAT_EQ(GroupY(), StartY - 660);
}

TEST_F(SettingsPanelTest, AFinishingLevelClosesAnOpenGroupButNotOneStillOpening) {
    Build({});
    Tap(*burger);
    FramesToRest();
    hub.erasingEvents.OnLevelFinished.Raise();
    FramesToRest();
    EXPECT_FALSE(panel->Opened()) << "open: it closes";
    EXPECT_FLOAT_EQ(GroupY(), StartY);

    Tap(*burger);
    // Together with the step in the tap's frame this makes four of eleven, so the event arrives in
    // mid-slide.
    Frames(3);
    hub.erasingEvents.OnLevelFinished.Raise();
    FramesToRest();
    EXPECT_TRUE(panel->Opened()) << "while opening: it ends open";
    EXPECT_FLOAT_EQ(GroupY(), StartY - 660);

    Tap(*burger);
    Frames(3);
    hub.erasingEvents.OnLevelFinished.Raise();
    FramesToRest();
    EXPECT_FALSE(panel->Opened()) << "while closing: it ends closed";
    EXPECT_FLOAT_EQ(GroupY(), StartY);
    // Thirty frames hold a whole slide of eleven steps, so a request kept back during the closing
    // would have moved the group by now.
    Frames(30);
    EXPECT_FLOAT_EQ(GroupY(), StartY) << "and nothing was left to run";
}

struct ConsentCase {
    const char* name;
    std::optional<bool> rulesApply;
    bool visible;
    int buttons;
    friend void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsPanelConsentTest : public SettingsPanelTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(SettingsPanelConsentTest, TheConsentButtonShowsAndTakesRoomOnlyWhereConsentRulesApply) {
    const ConsentCase c = GetParam();
    Build({.consentButton = true, .debugButton = false, .rulesApply = c.rulesApply});
    EXPECT_EQ(gdpr->Visible(), c.visible);
    // A hidden button has to leave the count too, because the count decides how far the column
    // slides.
    EXPECT_EQ(panel->NumObjectsInGroup(), c.buttons);
    Tap(*burger);
    FramesToRest();
    // 200 units a button and a margin of 50, passed in whole steps of 60.
    const float target = 200.0f * static_cast<float>(c.buttons) + 50;
    // The two bounds accept the first whole step past the target: 649 to 710 for three buttons,
    // which stop at 660, and 849 to 910 for four, which stop at 900.
    EXPECT_LE(StartY - GroupY(), target + 60);
    EXPECT_GE(StartY - GroupY(), target - 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsPanelConsentTest,
                         ::testing::Values(ConsentCase{"RulesApply", true, true, 4},
                                           ConsentCase{"RulesDoNotApply", false, false, 3},
                                           ConsentCase{"NoAnswer", std::nullopt, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, EveryTapOnTheConsentButtonAsksForTheRevocationAndTheButtonStays) {
    Build({.consentButton = true, .debugButton = false, .rulesApply = true});
    Tap(*burger);
    FramesToRest();
    Tap(*gdpr);
    Tap(*gdpr);
    EXPECT_EQ(consent.revocations, 2);
    EXPECT_TRUE(gdpr->Visible());
}

TEST_F(SettingsPanelTest, TheSwitchesNegateTheStoredValuesAndShowThem) {
    data.SetMusicOn(false);
    Build({});
    EXPECT_EQ(SpriteOf(*sound), on.get());
    EXPECT_EQ(SpriteOf(*music), off.get()) << "the stored value is shown from the start";
    Tap(*burger);
    FramesToRest();
    Tap(*sound);
    Tap(*music);
    Tap(*vibro);
    // The fallback of -1 is neither on nor off, so a switch that stored nothing cannot pass. Sound
    // and vibration start as on without a stored value, hence 0 after one tap; music was stored as
    // off, hence 1.
    EXPECT_EQ(store.GetInt("Sound", -1), 0);
    EXPECT_EQ(store.GetInt("Music", -1), 1);
    EXPECT_EQ(store.GetInt("Vibration", -1), 0);
    EXPECT_EQ(SpriteOf(*sound), off.get());
    EXPECT_EQ(SpriteOf(*music), on.get());
    EXPECT_EQ(SpriteOf(*vibro), off.get());
}

// The sound manager plays a click only while sound is on, reading the switch
// as the click comes; the toggle runs before the click.
TEST_F(SettingsPanelTest, TurningSoundOffGivesNoClickAndTurningItOnGivesOne) {
    Build({});
    std::vector<bool> clicks;
    // Notes the switch as each click comes, as the sound manager would read it; a false entry is a
    // click that stays silent.
    hub.OnUiClickedSound.Attach(this, "click", [this, &clicks] { clicks.push_back(data.IsSoundOn()); });
    Tap(*burger);
    FramesToRest();
    Tap(*sound);
    Tap(*sound);
    EXPECT_EQ(clicks, (std::vector<bool>{true, false, true})) << "burger, sound off, sound on";
}

TEST_F(SettingsPanelTest, TheDebugButtonAsksToShowThenToHideThePanel) {
    Build({.consentButton = false, .debugButton = true, .rulesApply = {}});
    std::vector<std::string> requests;
    hub.OnDebugShowRequest.Attach(this, "show", [&requests] { requests.push_back("show"); });
    hub.OnDebugHideRequest.Attach(this, "hide", [&requests] { requests.push_back("hide"); });
    Tap(*burger);
    FramesToRest();
    Tap(*debug);
    Tap(*debug);
    Tap(*debug);
    // The third tap shows that the requests alternate and do not stop at one pair.
    EXPECT_EQ(requests, (std::vector<std::string>{"show", "hide", "show"}));
}

}  // namespace
}  // namespace rubout
