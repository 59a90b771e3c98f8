/*
 * Exercises a button through simulated pointer input and direct controller calls, then checks
 * colours, scales, sprites and the order of recorded calls. The fixture keeps the button's own
 * image apart from its target image, so each test can tell which of the two a method changes.
 * Fades make their first step inside Show or Hide, so the image has taken one step more than the
 * frames run since. Click handlers and the hub's sound event write to one shared list, which makes
 * their order visible.
 */
#include "ui/ButtonController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLabel.h"
#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

using platform::Color;
using platform::Vec3;

// The first point is the centre of the 500 by 200 button and lies to the right of the icon; the
// second is far outside both.
constexpr platform::Vec2 kOnButton{250, 100};
constexpr platform::Vec2 kOffButton{800, 1500};

// A button whose own image (fades, raycast switch) and target image
// (sprites, press feedback) are two images: the icon, a child that the
// pointer passes through.
class ButtonControllerTest : public testing::GameUiWorld {
protected:
    ButtonControllerTest() {
        // The holder is wired while detached and joins the canvas last, so the controller's fields
        // are filled before it enters the scene.
        auto holder = platform::SceneObject::Create("Holder");
        own = &AddImage(*holder, "Play", {0, 0}, {500, 200});
        platform::SceneObject& play = own->GetObject();
        button = &play.AddComponent<platform::Button>();
        icon = &AddImage(play, "Icon", {100, 50}, {100, 100});
        icon->SetRaycastTarget(false);
        button->targetGraphic = icon;
        controller = &play.AddComponent<ButtonController>();
        controller->m_eventManager = &hub;
        controller->m_button = button;
        controller->onStateSprite = SolidSprite(Color::White(), "on");
        controller->offStateSprite = SolidSprite(Color::Black(), "off");
        canvas.AddChild(std::move(holder));
        hub.OnUiClickedSound.Attach(this, "sound", [this] { calls.push_back("sound"); });
        Frame();
    }

    void Tap(platform::Vec2 at) {
        Press(at);
        Release(at);
    }

    EventManager hub;
    platform::Image* own = nullptr;
    platform::Image* icon = nullptr;
    platform::Button* button = nullptr;
    ButtonController* controller = nullptr;
    std::vector<std::string> calls;
};

// Handlers run in the order they were attached, and the sound follows the last of them.
TEST_F(ButtonControllerTest, AClickRunsEveryOnClickedHandlerBeforeTheClickSound) {
    controller->OnClicked.Attach(this, "first", [this] { calls.push_back("first"); });
    controller->OnClicked.Attach(this, "second", [this] { calls.push_back("second"); });
    Tap(kOnButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "sound"}));
}

TEST_F(ButtonControllerTest, AClickWithoutOnClickedHandlersStillSounds) {
    Tap(kOnButton);
    EXPECT_EQ(calls, std::vector<std::string>{"sound"});
}

// The press feedback does not depend on the interactable flag; the click and its sound do.
TEST_F(ButtonControllerTest, ANonInteractableButtonNeitherClicksNorSoundsButStillShrinksWhilePressed) {
    controller->SetInteractable(false);
    Press(kOnButton);
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{0.95f, 0.95f, 0.95f}));
    Release(kOnButton);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonControllerTest, APressShrinksTheTargetImageUntilThePointerComesUpAnywhere) {
    Press(kOnButton);
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{0.95f, 0.95f, 0.95f}));
    EXPECT_EQ(own->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    // Leaving the button does not undo the shrink. The release does, even outside, but it counts
    // as no click because the pointer came up elsewhere.
    Move(kOffButton);
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{0.95f, 0.95f, 0.95f}));
    Release(kOffButton);
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonControllerTest, ShowFromTransparentFadesInTenStepsAndTurnsOpaqueWhiteAndHitTestableTenFramesLater) {
    own->SetColor({0.5f, 0.6f, 0.7f, 0});
    own->SetRaycastTarget(false);
    controller->Show();
    EXPECT_FLOAT_EQ(own->GetColor().a, 0.1f);
    // One step in the call plus nine frames makes ten additions. The alpha is not clamped during
    // the fade, so the frame after them has to set exact white, and that same frame turns hit
    // testing back on.
    Frames(9);
    EXPECT_EQ(own->GetColor().r, 0.5f) << "red, green and blue keep their values during the fade";
    EXPECT_GT(own->GetColor().a, 1.0f) << "ten additions of 0.1 in single precision pass 1";
    EXPECT_FALSE(own->RaycastTarget());
    Frame();
    EXPECT_EQ(own->GetColor(), Color::White());
    EXPECT_TRUE(own->RaycastTarget());
}

TEST_F(ButtonControllerTest, HideIgnoresPointersAtOnceAndEndsTransparentWhiteAfterTenDecrements) {
    own->SetColor({0.5f, 0.6f, 0.7f, 1});
    controller->Hide();
    EXPECT_FALSE(own->RaycastTarget());
    EXPECT_FLOAT_EQ(own->GetColor().a, 0.9f);
    Tap(kOnButton);
    EXPECT_TRUE(calls.empty()) << "the pointer passes through a hiding button";
    // One step in the call, two frames spent by the tap's press and release, and these seven make
    // ten subtractions. Adding a pointer action above would shift this count.
    Frames(7);
    EXPECT_LT(own->GetColor().a, 0.0f) << "ten subtractions of 0.1 in single precision pass 0";
    EXPECT_EQ(own->GetColor().g, 0.6f);
    Frame();
    EXPECT_EQ(own->GetColor(), (Color{1, 1, 1, 0}));
}

// Hiding this way works through the image's alpha and raycast flag alone. The button stays
// interactable and Visible() stays true, so Visible() does not tell whether the player can see the
// button.
TEST_F(ButtonControllerTest, SetStateWithNoAnimOffOnlyHidesTheImageFromSightAndPointers) {
    controller->SetStateWithNoAnim(false);
    EXPECT_EQ(own->GetColor(), (Color{1, 1, 1, 0}));
    EXPECT_FALSE(own->RaycastTarget());
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(controller->Visible());
    controller->SetStateWithNoAnim(true);
    EXPECT_EQ(own->GetColor(), Color::White());
    EXPECT_TRUE(own->RaycastTarget());
}

TEST_F(ButtonControllerTest, OnOffSpritesGoOnTheTargetImageNotOnTheOwnImage) {
    controller->SetOnOffSprite(true);
    EXPECT_EQ(icon->GetSprite(), controller->onStateSprite);
    controller->SetOnOffSprite(false);
    EXPECT_EQ(icon->GetSprite(), controller->offStateSprite);
    EXPECT_EQ(own->GetSprite(), nullptr);
}

TEST_F(ButtonControllerTest, VisibleFollowsTheButtonsObjectAndEnabledFlag) {
    controller->SetVisible(false);
    EXPECT_FALSE(controller->Visible());
    EXPECT_FALSE(button->GetObject().ActiveSelf());
    // Reactivates the object first, so the check below can fail on the button's enabled flag
    // alone.
    controller->SetVisible(true);
    button->SetEnabled(false);
    EXPECT_FALSE(controller->Visible());
}

TEST_F(ButtonControllerTest, TheOptionalButtonAndImageAreSkippedWhenAbsent) {
    // This controller has no button, image or event manager assigned, so each call must cope with
    // null pointers.
    auto& bare = canvas.CreateChild("Bare").AddComponent<ButtonController>();
    EXPECT_NO_THROW({
        bare.SetOnOffSprite(true);
        bare.SetInteractable(false);
        bare.SetStateWithNoAnim(false);
        bare.SetRaycastTarget(false);
    });
}

TEST_F(ButtonControllerTest, TheCaptionBelowTheButtonFadesWithItsImageAndKeepsItsColour) {
    platform::SceneObject& caption = own->GetObject().CreateChild("Caption");
    auto& label = caption.AddComponent<platform::TextLabel>();
    // A colour other than white shows that the caption gets its own red, green and blue back,
    // while the image ends the same fade in plain white.
    label.SetColor({1, 0.9f, 0.8f, 1});
    controller->SetStateWithNoAnim(false);
    EXPECT_EQ(label.GetColor().a, 0) << "hidden with the button";
    controller->Show();
    // The call's step and five frames make six steps, an alpha near 0.6. The check compares with
    // the image's alpha, so it holds at whichever step both have reached.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_FLOAT_EQ(label.GetColor().a, own->GetColor().a) << "halfway, as the image";
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(label.GetColor(), (Color{1, 0.9f, 0.8f, 1}));
}

}  // namespace
}  // namespace rubout
