/*
 * Builds a full-screen promo out of canvas objects and plays it for a given time. Open creates a
 * detached root, lets Build add the children and set their first pose, then hands the root to the
 * scene. After that each OnUpdate derives the elapsed time from the clock and passes it through
 * elapsed_ to ShowTime and Animate. End closes the advert once, requests the root's destruction
 * and reports the result.
 */
#include "platform/sdk/HouseAdvert.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneObject.h"
#include "platform/sdk/HouseAdvertArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {

// Sums of fixed steps fall a hair short of the time they add up to.
constexpr double TimeEpsilon = 1e-9;

// The game's palette (art direction).
constexpr Color Rgb(unsigned hex) {
    // 0xFFB703 splits into 255, 183 and 3, giving about 1, 0.72 and 0.01.
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, 1};
}
constexpr Color Navy = Rgb(0x023047);
constexpr Color Sky = Rgb(0x8ECAE6);
constexpr Color Sun = Rgb(0xFFB703);
constexpr Color Cream = Rgb(0xFFF1D0);
constexpr Color Cherry = Rgb(0xE63946);
constexpr Color Ink = Rgb(0x2B2D42);
constexpr Color Stone = Rgb(0xADB5BD);

// One rub of the promo: the eraser crosses the cloud, the sun beams, the
// cloud drifts back.
constexpr float CycleSeconds = 4.0f;
// The rub runs from 0 to 2.4, the beam from 2.4 to 3.4, and the last 0.6 seconds bring the cloud
// back. The two must sum to less than CycleSeconds, as Animate divides by what is left.
constexpr float RubSeconds = 2.4f;
constexpr float BeamSeconds = 1.0f;
// At the height of its beam the sun is this much larger.
constexpr float SunBeamGrowth = 0.12f;

struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{};
};

// Where the pictures come from and how many screen pixels a canvas unit is.
struct ArtLook {
    HouseAdvertArt* art = nullptr;
    float screenScale = 1;
};

SceneObject& AddRect(SceneObject& parent, std::string name, const Placement& at) {
    SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(at.anchorMin);
    rect.SetAnchorMax(at.anchorMax);
    rect.SetPivot(at.pivot);
    rect.SetAnchoredPosition(at.position);
    rect.SetSizeDelta(at.size);
    return object;
}

// A picture of the art, or a plain shape in FALLBACK when it has none.
// The art is made for the box's size on screen, times GROWS for a picture
// that swells beyond its box.
Image& AddPicture(SceneObject& parent, std::string name, const Placement& at, const ArtLook& look,
                  std::string_view picture, Color fallback, float grows = 1) {
    Image& image = AddRect(parent, std::move(name), at).AddComponent<Image>();
    // The sun's 480 units at screenScale 1 with growth 1.12 ask for about 538 pixels, enough for
    // the full beam. No art, or no sprite for the name, falls back to the plain colour.
    if (auto sprite = look.art ? look.art->Get(picture, at.size * (look.screenScale * grows)) : nullptr) {
        image.SetSprite(std::move(sprite));
        image.SetPreserveAspect(true);
    } else {
        image.SetColor(fallback);
    }
    // Decoration must not catch taps; the close picture turns this back on.
    image.SetRaycastTarget(false);
    return image;
}

TextLabel& AddText(SceneObject& parent, std::string name, const Placement& at, const std::shared_ptr<Font>& font,
                   std::string text, float size, Color fill) {
    TextLabel& label = AddRect(parent, std::move(name), at).AddComponent<TextLabel>();
    label.SetFont(font);
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    FontMaterial material;
    material.fill = fill;
    material.outlineWidth = size * 0.06f;
    material.outlineColor = Ink;
    label.SetMaterial(material);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

HouseAdvert& HouseAdvert::Open(Scene& scene, float durationSeconds, const Look& look,
                               std::function<void(bool rewarded)> closed) {
    auto root = SceneObject::Create(std::string(ObjectName));
    root->AddComponent<Canvas>().SetSortingOrder(SortingOrder);
    HouseAdvert& advert = root->AddComponent<HouseAdvert>();
    // Duration and opening time are set before Build, which already shows the time. The root joins
    // the scene last, so no component is activated while the tree is half built.
    advert.duration_ = durationSeconds;
    advert.openedAt_ = Runtime::Get().GetClock().UnscaledTimePrecise();
    advert.closed_ = std::move(closed);
    advert.Build(look);
    scene.AddRoot(std::move(root));
    return advert;
}

float HouseAdvert::Remaining() const { return std::max(0.0f, duration_ - elapsed_); }

void HouseAdvert::Build(const Look& look) {
    SceneObject& root = GetObject();
    const Placement fullScreen{.anchorMin = {0, 0}, .anchorMax = {1, 1}};
    // Takes every tap that is not on the close button.
    AddRect(root, "Backdrop", fullScreen).AddComponent<Image>().SetColor(Navy);

    SceneObject& stage = AddRect(root, "Promo", {.position = {0, 80}, .size = {900, 900}});
    Image& panel = stage.AddComponent<Image>();
    panel.SetColor(Sky);
    panel.SetRaycastTarget(false);
    // Needs the Canvas that Open adds before calling Build.
    const ArtLook art{look.art, root.GetComponent<Canvas>()->ScaleFactor()};
    sun_ = &AddPicture(stage, "Sun", {.size = {480, 480}}, art, "sun", Sun, 1 + SunBeamGrowth).GetObject();
    cloud_ = &AddPicture(stage, "Cloud", {.position = {0, -20}, .size = {690, 425}}, art, "cloud", Stone);
    eraser_ = &AddPicture(stage, "Eraser", {.size = {320, 200}}, art, "eraser", Cherry).GetObject();

    AddText(root, "Title", {.position = {0, 700}, .size = {1000, 220}}, look.font, "Rubout", 150, Cream);
    AddText(root, "Tagline", {.position = {0, -520}, .size = {1000, 120}}, look.font, "Rub it out!", 72, Sun);

    // Anchors and pivot share the top left corner, so the position is an inset of 40 units from
    // it.
    SceneObject& badge = AddPicture(root, "CountdownBadge",
                                    {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1},
                                     .position = {40, -40}, .size = {150, 150}},
                                    art, "badge", Ink)
                             .GetObject();
    countdown_ = &AddText(badge, "Countdown", {.anchorMin = {0, 0}, .anchorMax = {1, 1}}, look.font, "", 72, Cream);

    Image& close = AddPicture(root, "Close",
                              {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-40, -40},
                               .size = {130, 130}},
                              art, "close", Cherry);
    close.SetRaycastTarget(true);
    closeButton_ = &close.GetObject().AddComponent<Button>();
    closeButton_->targetGraphic = &close;
    closeButton_->OnClick.Attach(*this, &HouseAdvert::Close);

    // Anchored from the left edge to the right and 28 units high; track and fill share this box,
    // so the fill grows over the track.
    const Placement bottomBar{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 28}};
    Image& track = AddRect(root, "ProgressTrack", bottomBar).AddComponent<Image>();
    track.SetColor(Ink);
    track.SetRaycastTarget(false);
    progress_ = &AddRect(root, "Progress", bottomBar).AddComponent<Image>();
    progress_->SetColor(Sun);
    progress_->SetType(Image::Type::Filled);
    progress_->SetRaycastTarget(false);

    // Gives the countdown, which was created empty, and the pictures their state before the first
    // OnUpdate.
    ShowTime();
    Animate();
}

void HouseAdvert::OnUpdate() {
    // Destroy is deferred, so updates may still arrive after the end.
    if (ended_) return;
    const double elapsed = Runtime::Get().GetClock().UnscaledTimePrecise() - openedAt_;
    elapsed_ = static_cast<float>(elapsed);
    // Ten steps of 0.1 add up to 0.9999999999999999, which must still end a 1 second advert.
    if (elapsed + TimeEpsilon >= duration_) {
        End(true);
        return;
    }
    ShowTime();
    Animate();
}

void HouseAdvert::ShowTime() {
    // Rounded up: 2.1 seconds left reads 3, and 0 appears when no time is left.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(Remaining()))));
    // A duration of 0 shows a full bar instead of dividing by zero.
    progress_->SetFillAmount(duration_ > 0 ? elapsed_ / duration_ : 1);
}

void HouseAdvert::Animate() {
    constexpr float Pi = std::numbers::pi_v<float>;
    const float phase = std::fmod(elapsed_, CycleSeconds);
    auto& eraser = *eraser_->GetComponent<RectTransform>();
    float cloudAlpha = 1;
    float beam = 0;
    if (phase < RubSeconds) {
        // Back and forth across the cloud, a little lower each stroke.
        const float t = phase / RubSeconds;
        // Halfway, at phase 1.2, t is 0.5: the sine peaks at x 260, y is 0 and the cloud is half
        // faded.
        eraser.SetAnchoredPosition({260 * std::sin(t * 5 * Pi), 120 - 240 * t});
        cloudAlpha = 1 - t;
    } else {
        // Reaches 1 after 0.3 seconds and stays there, parking the eraser at (320, -320).
        const float rest = std::min(1.0f, (phase - RubSeconds) / 0.3f);
        eraser.SetAnchoredPosition({260 + 60 * rest, -120 - 200 * rest});
        // Half a sine wave: 0 at phase 2.4, 1 at 2.9, back to 0 at 3.4.
        beam = phase < RubSeconds + BeamSeconds ? std::sin((phase - RubSeconds) / BeamSeconds * Pi) : 0;
        // Negative until the beam is over, hence the clamp to 0; at phase 3.7 it is 0.3 / 0.6,
        // half visible.
        cloudAlpha = std::max(0.0f, (phase - RubSeconds - BeamSeconds) / (CycleSeconds - RubSeconds - BeamSeconds));
    }
    // Uses elapsed_ rather than phase, so the wobble between -25 and -5 degrees does not jump when
    // a cycle restarts.
    eraser_->GetTransform().SetLocalEulerZ(-15 + 10 * std::sin(elapsed_ * 6));
    Color cloud = cloud_->GetColor();
    cloud.a = cloudAlpha;
    cloud_->SetColor(cloud);
    const float scale = 1 + SunBeamGrowth * beam;
    sun_->GetTransform().SetLocalScale({scale, scale, 1});
}

// The first call decides the result. Destruction waits for FlushDestroys, so the object is not
// freed by the request made before the callback runs; an empty callback is skipped.
void HouseAdvert::End(bool rewarded) {
    if (ended_) return;
    ended_ = true;
    Runtime::Get().Scenes().Destroy(GetObject());
    if (auto closed = std::move(closed_)) closed(rewarded);
}

}  // namespace platform
