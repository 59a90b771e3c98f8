/*
 * Shows the player how a stroke is going: the eraser's tint follows progress, and a blocked stroke
 * shakes the eraser and flashes what it touched. Init starts one endless routine whose Step reads
 * the erasing logic each frame, and the stage events reset or end the effects. The logic is only
 * read; what goes back to the game is the OnStrokeBlocked event. Flashing borrows the objects'
 * colours, so each path that drops the flash list must go through EndFlashes, which gives them
 * back.
 */
#include "erasing/StrokeFeedback.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "erasing/Tools.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Sprite.h"

namespace rubout {
namespace {

using platform::Color;

constexpr Color kCloseToClearedTint{0.62f, 1.0f, 0.62f, 1};
constexpr Color kBlockedTint{1.0f, 0.45f, 0.45f, 1};
constexpr Color kFlashColor{1.0f, 0.3f, 0.3f, 1};
// How far the eraser jumps sideways at the start of a shake, in world units.
constexpr float kShakeReach = 0.12f;
// Frames the flash stays at its reddest before it fades.
constexpr int kFlashHoldFrames = 6;
// Between the checkmark and the next button, in world units.
constexpr float kCheckmarkGap = 0.05f;

Color Mix(Color from, Color to, float t) {
    return {platform::Lerp(from.r, to.r, t), platform::Lerp(from.g, to.g, t), platform::Lerp(from.b, to.b, t),
            platform::Lerp(from.a, to.a, t)};
}

// An index outside the list, negative included, gives a default value, so stage lists may be
// shorter than the list of objects.
template <class T>
T At(const std::vector<T>& values, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                         : T{};
}

}  // namespace

// Fails at start-up if a needed reference is missing, because the per-frame code uses all three
// unchecked.
void StrokeFeedback::Init() {
    if (!eventManager || !dataManager || !erasingLogic)
        throw std::logic_error("StrokeFeedback: eventManager, dataManager and erasingLogic must be set");
    eventManager->erasingEvents.OnLevelStarted.Attach(*this, &StrokeFeedback::OnStageStarted);
    eventManager->erasingEvents.OnLevelWon.Attach(*this, &StrokeFeedback::OnStageWon);
    StartRoutine(Watch(), "StrokeFeedback");
}

// Per-frame routines run after every component's frame update and before
// the picture is drawn: the stroke of this frame is settled, and what is
// changed here shows in this very frame.
platform::FrameRoutine StrokeFeedback::Watch() {
    for (;;) {
        Step();
        co_await platform::NextFrame{};
    }
}

// The order matters: wasBlocked_ is updated before TintEraser reads it, and OnBlocked fills the
// flash list before PlayFlashes, so tint, shake and flash all begin in the frame of the block.
void StrokeFeedback::Step() {
    const ErasingLogic& logic = *erasingLogic;
    cells_.Step(logic.Masks());
    const bool underway = dataManager->GameSegment && logic.IsStrokeUnderway();
    const bool blocked = underway && logic.IsStrokeBlocked();
    // Only the change from free to blocked counts, so a stroke that stays blocked raises the event
    // once.
    if (blocked && !wasBlocked_) OnBlocked();
    wasBlocked_ = blocked;
    // A blocked stroke clears nothing more; neither may its trail.
    if (blocked)
        if (platform::ParticleSystem* trail = eraserParticles.Get()) trail->SetStartColor(Color::Clear());
    TintEraser();
    Shake();
    PlayFlashes();
}

// Colours are given back first, while the flash list still names the renderers it tinted; then the
// block and shake state of the last stage is dropped.
void StrokeFeedback::OnStageStarted() {
    EndFlashes();
    wasBlocked_ = false;
    shakeLeft_ = 0;
    cells_.Prepare(Objects(), erasingLogic->Masks());
}

// Ends a running flash at once and moves checkmark and particles to one shared spot. Each keeps
// its own z, so their depth order doesn't change.
void StrokeFeedback::OnStageWon() {
    EndFlashes();
    if (platform::SceneObject* mark = stepCheckmark.Get()) mark->SetActive(false);
    const platform::Vec3 place = CheckmarkPlace();
    for (const auto& object : {checkmark, winParticles})
        if (platform::SceneObject* present = object.Get())
            present->GetTransform().SetPosition({place.x, place.y, present->GetTransform().Position().z});
}

void StrokeFeedback::OnBlocked() {
    shakeLeft_ = ShakeFrames;
    // Must come before the colours are read below: a renderer still flashing would otherwise have
    // its red stored as its resting colour and keep it.
    EndFlashes();
    for (platform::SpriteRenderer* touched : TouchedByTheBrush()) flashes_.push_back({*touched, touched->GetColor()});
    flashFrame_ = 0;
    eventManager->erasingEvents.OnStrokeBlocked.Raise();
}

// A block outranks progress. The colour is set every frame, so the eraser returns to white by
// itself once no stroke is underway.
void StrokeFeedback::TintEraser() {
    platform::SpriteRenderer* icon = eraser.Get();
    if (!icon) return;
    const ErasingLogic& logic = *erasingLogic;
    Color tint = Color::White();
    if (wasBlocked_)
        tint = kBlockedTint;
    else if (dataManager->GameSegment && logic.IsStrokeUnderway() && logic.IsObjectChosen())
        tint = Mix(Color::White(), kCloseToClearedTint, Progress());
    icon->SetColor(tint);
}

// Sideways jumps that alternate and die down; the eraser's own smoothing
// carries it back to the finger.
void StrokeFeedback::Shake() {
    platform::SpriteRenderer* icon = eraser.Get();
    if (shakeLeft_ <= 0 || !icon) return;
    --shakeLeft_;
    const float side = shakeLeft_ % 2 == 0 ? 1.0f : -1.0f;
    // The count has already dropped by one, hence the + 1: the first jump has the full 0.12 reach
    // and the last has 0.12 / ShakeFrames, never zero.
    const float reach = kShakeReach * static_cast<float>(shakeLeft_ + 1) / ShakeFrames;
    platform::Transform& transform = icon->GetTransform();
    const platform::Vec3 at = transform.Position();
    transform.SetPosition({at.x + side * reach, at.y, at.z});
}

// Frames 1 to 6 have strength 1; after that it falls in a straight line to 0 at FlashFrames, and
// the next frame ends the flash. FlashFrames must stay above kFlashHoldFrames, or the fade would
// divide by zero or run backwards.
void StrokeFeedback::PlayFlashes() {
    if (flashes_.empty()) return;
    ++flashFrame_;
    if (flashFrame_ > FlashFrames) return EndFlashes();
    const float strength =
        flashFrame_ <= kFlashHoldFrames
            ? 1.0f
            : 1.0f - static_cast<float>(flashFrame_ - kFlashHoldFrames) / (FlashFrames - kFlashHoldFrames);
    // Mixing starts from the stored colour each time, so tints don't pile up. At full strength
    // white becomes about (1, 0.41, 0.41), and alpha is mixed too, so a fully transparent box
    // rises to 0.85.
    for (const Flash& flash : flashes_)
        if (platform::SpriteRenderer* renderer = flash.renderer.Get())
            renderer->SetColor(Mix(flash.restingColor, kFlashColor, 0.85f * strength));
}

// A renderer that is gone by now is skipped. With an empty list this does nothing, so it can be
// called at any time.
void StrokeFeedback::EndFlashes() {
    for (const Flash& flash : flashes_)
        if (platform::SpriteRenderer* renderer = flash.renderer.Get()) renderer->SetColor(flash.restingColor);
    flashes_.clear();
}

// 0 when the stroke has cleared nothing of its object, 1 when its release
// would clear the object.
float StrokeFeedback::Progress() const {
    const ErasingLogic& logic = *erasingLogic;
    const std::int32_t index = logic.CurrentIndex();
    const EraseMask* mask = At(logic.Masks(), index).get();
    if (!mask) return 0;
    float threshold = At(dataManager->levelData.CustomErasingPercent, index);
    // A missing, zero or negative share means the whole object has to be cleared.
    if (!(threshold > 0)) threshold = 1;
    // Cells that were transparent from the start don't count as progress. With 256 cells, a
    // threshold of 0.5 and 28 transparent cells, 100 are needed; a current count of 78 gives 50 /
    // 100, so 0.5.
    const float needed = threshold * EraseMask::CellCount - static_cast<float>(mask->TransparentCount());
    // The transparent cells alone already reach the threshold; returning here also avoids dividing
    // by zero.
    if (needed <= 0) return 1;
    return std::clamp(static_cast<float>(logic.CurrentClearPixelsNum() - mask->TransparentCount()) / needed, 0.0f, 1.0f);
}

// Null renderers are kept, so each position still matches its index in the stage's list.
std::vector<platform::SpriteRenderer*> StrokeFeedback::Objects() const {
    std::vector<platform::SpriteRenderer*> objects;
    for (const auto& object : dataManager->levelData.ArrayOfErasingSpriteRenderers) objects.push_back(object.Get());
    return objects;
}

// The block regions and decoys under the brush, by the game's own zones.
std::vector<platform::SpriteRenderer*> StrokeFeedback::TouchedByTheBrush() const {
    // Block regions are tested by their plain bounds, decoys by their erase zone with the stage's
    // offset and extension for that index. An absent list is skipped, and with no brush the result
    // is empty.
    std::vector<platform::SpriteRenderer*> touched;
    const platform::SpriteRenderer* brush = erasingLogic->pointerSpriteRenderer.Get();
    if (!brush) return touched;
    const platform::Bounds footprint = brush->GetBounds();
    const LevelData& level = dataManager->levelData;
    if (level.BlockBounds)
        for (const auto& block : *level.BlockBounds)
            if (platform::SpriteRenderer* box = block.Get(); box && footprint.Intersects2D(box->GetBounds()))
                touched.push_back(box);
    if (level.NonPlayableErasingObjects)
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(level.NonPlayableErasingObjects->size()); ++j) {
            platform::SpriteRenderer* decoy = (*level.NonPlayableErasingObjects)[static_cast<std::size_t>(j)].Get();
            if (decoy && footprint.Intersects2D(Tools::EraseZone(decoy->GetBounds(), At(level.NonPlayOffsetPosArray, j),
                                                                 At(level.NonPlayExtendedZonesArray, j))))
                touched.push_back(decoy);
        }
    return touched;
}

// The stage's own place, else left of the next button, on screen.
platform::Vec3 StrokeFeedback::CheckmarkPlace() const {
    const platform::SceneObject* hidden = dataManager->levelData.DisableWhenErased.Get();
    if (const platform::SceneObject* root = hidden ? hidden->Parent() : nullptr)
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i).Name() == CheckmarkPlaceName) return root->Child(i).GetTransform().Position();
    const platform::Camera* camera = platform::Camera::Main();
    const platform::SceneObject* mark = checkmark.Get();
    const platform::Vec3 unchanged = mark ? mark->GetTransform().Position() : platform::Vec3{};
    if (!camera || !nextButton || !mark) return unchanged;
    const auto* sprite = mark->GetComponent<platform::SpriteRenderer>();
    const float halfWidth = sprite ? sprite->GetBounds().extents.x : 0;
    const auto corners = nextButton->GetWorldCorners();
    // Averaging the heights of two opposite corners gives the button's middle: 100 and 180 give
    // 140.
    const platform::Vec3 left = camera->ScreenToWorldPoint({corners[0].x, (corners[0].y + corners[2].y) * 0.5f, 0});
    const platform::Rect view = camera->WorldView();
    // With a half width of 0.4 and the button's edge at 1.5, the centre lands at 1.05. If the edge
    // is at -2 and the view starts at -2.5, the view's limit of -2.05 wins over -2.45, which keeps
    // the mark on screen even if it then overlaps the button.
    const float x = std::max(left.x - kCheckmarkGap - halfWidth, view.x + halfWidth + kCheckmarkGap);
    return {x, left.y, unchanged.z};
}

}  // namespace rubout
