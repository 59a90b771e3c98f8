#include "erasing/ErasingLogic.h"

// Sections, in the order a stage lives through them:
//   [SECTION] Set-up
//   [SECTION] Stage preparation and reset
//   [SECTION] Strokes
//   [SECTION] Outcome
//   [SECTION] Hint

#include <cmath>
#include <stdexcept>
#include <string>

#include "erasing/Tools.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessStats.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "services/OrvexController.h"
#include "services/OrvexReward.h"

namespace rubout {
namespace {

using platform::Bounds;
using platform::Vec2;
using platform::Vec3;

// Squared world units: an object whose zone is this far from the eraser or
// farther is never chosen.
constexpr float kChoiceDistance = 10;
// The float just below 1e-10: a squared length under it means no stamp yet.
constexpr float kNothingStampedYet = 9.99999944e-11f;
constexpr float kDefaultThreshold = 1.0f;
constexpr platform::Color kStrokeColor{1, 0, 0, 1};

// Per-object arrays of LevelData are filled by the level manager; an entry
// it left out reads as the default, as a missing CustomLevelSettings does.
template <class T>
T At(const std::vector<T>& values, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                         : T{};
}

template <class T>
T& Require(T* value, const char* field) {
    if (!value) throw std::logic_error(std::string("ErasingLogic: ") + field + " is not set");
    return *value;
}

// 0 inside the box.
float SqrDistance(const Bounds& box, Vec2 point) {
    const auto axis = [](float p, float centre, float extent) {
        const float outside = std::abs(p - centre) - extent;
        return outside > 0 ? outside : 0.0f;
    };
    const float dx = axis(point.x, box.center.x, box.extents.x);
    const float dy = axis(point.y, box.center.y, box.extents.y);
    return dx * dx + dy * dy;
}

void SetActive(const platform::Handle<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* present = object.Get()) present->SetActive(active);
}

// An erased object's renderer is switched off, and a switched-off renderer
// is left out of the render pass without its visibility being cleared, so
// both are asked.
bool IsShown(const platform::SpriteRenderer& renderer) { return renderer.IsActiveAndEnabled() && renderer.IsVisible(); }

}  // namespace

// [SECTION] Set-up

void ErasingLogic::Init() {
    SetBasicLevelData();
    ResetData();
    ErasingEvents& events = Require(eventManager, "eventManager").erasingEvents;
    events.OnLevelLoaded.Attach(*this, &ErasingLogic::GetStageData);
    events.OnLevelWon.Attach(*this, &ErasingLogic::SwitchGameSegmentOff);
    events.OnLevelStarted.Attach(*this, &ErasingLogic::ResetData);
    events.StartGameSegment.Attach(*this, &ErasingLogic::SwitchGameSegmentOn);
    events.OnHintClicked.Attach(*this, &ErasingLogic::OnHintClicked);
    eventManager->adEvents.OnRewardVideoStarted.Attach(*this, &ErasingLogic::CancelHeldStroke);
}

void ErasingLogic::SetBasicLevelData() {
    Require(dataManager, "dataManager");
    Require(camForErasing.Get(), "camForErasing");
    Require(particleForErasing.Get(), "particleForErasing");
    Require(particleForErasingTransform.Get(), "particleForErasingTransform");
    Require(pointerTransform.Get(), "pointerTransform");
    Require(pointerSpriteRenderer.Get(), "pointerSpriteRenderer");
    Require(interactableArea.Get(), "interactableArea");
    mainCam_ = &Require(platform::Camera::Main(), "the scene's main camera");
    SetRenderTextures();
    SetMaterailMainTexture();
    ReleaseRenderTextures();
    camForErasing->SetTargetTexture(mainRenderTexture_);
}

// Both targets match the main camera once and for all: the masks are laid
// out over its screen, and a later resize does not follow.
void ErasingLogic::SetRenderTextures() {
    const platform::TextureDesc main{mainCam_->PixelWidth(), mainCam_->PixelHeight(), platform::TextureFormat::R8,
                                     platform::TextureFilter::Linear};
    platform::TextureDesc pointer = main;
    pointer.filter = platform::TextureFilter::Point;
    mainRenderTexture_ = platform::RenderTarget::Create(main, "ErasingMain");
    pointerRenderTexture_ = platform::RenderTarget::Create(pointer, "ErasingPointer");
}

void ErasingLogic::SetMaterailMainTexture() {
    platform::Material& copy = Require(materialForCopy.get(), "materialForCopy");
    platform::Material& erasing = Require(materialForErasing.get(), "materialForErasing");
    copy.SetTexture(MainTex, mainRenderTexture_);
    erasing.SetTexture(MainTex, mainRenderTexture_);
    erasing.SetTexture(MaskTex, pointerRenderTexture_);
}

// Both masks go black, nothing rubbed: a clear, which costs only what the
// targets hold since their last one.
void ErasingLogic::ReleaseRenderTextures() {
    platform::Graphics& graphics = platform::Graphics::Get();
    graphics.Clear(*pointerRenderTexture_, platform::Color::Black());
    graphics.Clear(*mainRenderTexture_, platform::Color::Black());
}

// The copy material blends this frame's trail into the pointer target with
// Max: the union of everything rubbed, without reading the target back.
// Outside the trail the main target holds the erasing camera's black, which
// Max leaves as it was, so only the trail's rectangle is copied.
void ErasingLogic::OnAfterFrame() {
    if (!mainRenderTexture_) return;
    const platform::PixelRect trail = mainRenderTexture_->WrittenArea();
    if (trail.IsEmpty()) return;
    platform::Graphics::Get().Blit(*mainRenderTexture_, pointerRenderTexture_.get(), materialForCopy.get(), trail);
}

// The start-up and memory figures bench/budgets.sh reads: the first line is
// "level 1 playable", later ones show what each stage leaves behind.
void ErasingLogic::SwitchGameSegmentOn() {
    dataManager->GameSegment = true;
    platform::Log::Info("strokes on {:.1f} ms after process start, {:.1f} MiB resident",
                        platform::SecondsSinceProcessStart() * 1000.0,
                        static_cast<double>(platform::ResidentBytes()) / (1024.0 * 1024.0));
}

void ErasingLogic::SwitchGameSegmentOff() { dataManager->GameSegment = false; }

// [SECTION] Stage preparation and reset

void ErasingLogic::GetStageData() {
    const LevelData& level = Level();
    const auto& objects = level.ArrayOfErasingSpriteRenderers;
    arrayOfMaskPixels_ = std::vector<std::shared_ptr<EraseMask>>(objects.size());
    clearPixelsNumArray_.assign(objects.size(), 0);
    totalObjForWin_ = static_cast<std::int32_t>(objects.size());
    SetDefaultMat();
    for (std::size_t i = 0; i < objects.size(); ++i)
        CreateMasks(i, Require(objects[i].Value().GetSprite().get(), "the sprite of an object to erase"));
    for (platform::SpriteRenderer* renderer : ErasingRenderers()) SetErasingMat(*renderer);
    preparedForScreen_ = {mainCam_->PixelWidth(), mainCam_->PixelHeight()};
    eventManager->erasingEvents.OnLevelStarted.Raise();
    eventManager->erasingEvents.StartGameSegment.Raise();
}

// The objects to erase, their own decoys and the stage's decoys: every
// renderer that shows the erasure.
std::vector<platform::SpriteRenderer*> ErasingLogic::ErasingRenderers() const {
    const LevelData& level = Level();
    std::vector<platform::SpriteRenderer*> renderers;
    for (std::size_t i = 0; i < level.ArrayOfErasingSpriteRenderers.size(); ++i) {
        platform::SpriteRenderer* renderer = level.ArrayOfErasingSpriteRenderers[i].Get();
        if (!renderer) continue;
        renderers.push_back(renderer);
        // Only an object with more than two children has its own decoys (child 3).
        if (renderer->GetObject().ChildCount() <= 2) continue;
        if (platform::SceneObject* decoys = At(level.NonPlayableErasingObjectsPerIndex, static_cast<std::int32_t>(i)).Get())
            for (platform::SpriteRenderer* decoy : decoys->GetComponentsInChildren<platform::SpriteRenderer>())
                renderers.push_back(decoy);
    }
    if (level.NonPlayableErasingObjects)
        for (const auto& decoy : *level.NonPlayableErasingObjects)
            if (platform::SpriteRenderer* present = decoy.Get()) renderers.push_back(present);
    return renderers;
}

// The targets keep the size the screen had at start-up, laid out over the
// main camera's view: when a window changes shape, the erasing camera takes
// the main camera's new aspect and every erasing sprite's place on the
// targets is written again, so the trail still lands where the finger is.
void ErasingLogic::FollowScreenShape() {
    if (camForErasing->Aspect() != mainCam_->Aspect()) camForErasing->SetAspect(mainCam_->Aspect());
    const platform::PixelSize screen{mainCam_->PixelWidth(), mainCam_->PixelHeight()};
    if (screen == preparedForScreen_ || !Level().DisableWhenErased) return;
    preparedForScreen_ = screen;
    for (platform::SpriteRenderer* renderer : ErasingRenderers()) SetPosForShader(*renderer);
}

void ErasingLogic::SetDefaultMat() {
    platform::SceneObject* root = Level().DisableWhenErased->Parent();
    if (!root) return;
    for (platform::SpriteRenderer* sprite : root->GetComponentsInChildren<platform::SpriteRenderer>(true))
        sprite->SetMaterial(defaultSpriteMaterial);
    for (platform::ParticleSystem* particles : root->GetComponentsInChildren<platform::ParticleSystem>(true))
        particles->SetMaterial(particles->TextureSheetAnimationEnabled() ? defaultSpriteMaterial
                                                                         : defaultParticlesMaterial);
}

void ErasingLogic::SetErasingMat(platform::SpriteRenderer& spriteRenderer) {
    spriteRenderer.SetMaterial(materialForErasing);
    SetPosForShader(spriteRenderer);
}

// The sprite's world box as a rectangle of the main camera's normalised
// screen, where the pointer target lays out what has been rubbed.
void ErasingLogic::SetPosForShader(platform::SpriteRenderer& spriteRenderer) {
    const Bounds bounds = spriteRenderer.GetBounds();
    const platform::PixelRect pixels = mainCam_->GetPixelRect();
    const float right = static_cast<float>(pixels.x + pixels.width);
    const float top = static_cast<float>(pixels.y + pixels.height);
    const Vec3 min = mainCam_->WorldToScreenPoint(bounds.Min());
    const Vec3 max = mainCam_->WorldToScreenPoint(bounds.Max());
    platform::Material& own = spriteRenderer.GetMaterial();
    own.SetVector(MinPos, {min.x / right, min.y / top, 0, 0});
    own.SetVector(MaxPos, {max.x / right, max.y / top, 0, 0});
}

void ErasingLogic::CreateMasks(std::size_t index, const platform::Sprite& erasingSprite) {
    Require(erasingSprite.GetTexture().get(), "the texture of an object to erase");
    const auto mask = std::make_shared<EraseMask>(Tools::MaskOf(erasingSprite));
    clearPixelsNumArray_[index] = mask->TransparentCount();
    arrayOfMaskPixels_[index] = mask;
}

void ErasingLogic::ResetData() {
    currentIndex_ = 0;
    currentQuantityObjForWin_ = 0;
    blockProgress_ = false;
    currentClearPixelsNum_ = 0;
    objectToEraseChose_ = false;
    particleForErasing->SetStartColor(platform::Color::Clear());
    pointerPos_ = previousDragPosition_ = oldPosForLerp_ = {};
    isHintActive_ = false;
    isHintOnPause_ = false;
    if (platform::ParticleSystem* win = winParticles.Get()) {
        win->Stop();
        win->Clear();
    }
    wasInPlayableZone_ = false;
    camForErasing->ResetAspect();
    ReleaseRenderTextures();
    SetActive(checkmark, false);
    SetActive(stepCheckmark, false);
}

// [SECTION] Strokes

void ErasingLogic::OnUpdate() {
    FollowScreenShape();
    if (!dataManager->GameSegment) return;
    const platform::Pointer& pointer = platform::Runtime::Get().GetPointer();
    if (interactableArea->inInteractableArea && pointer.IsHeld()) {
        if (!wasInPlayableZone_)
            BeginStroke(pointer.Position());
        else
            ContinueStroke(pointer.Position());
    }
    if (pointer.WasReleasedThisFrame()) EndStroke();
    if (isHintActive_) HintAnim(isHintOnPause_ ? 1 : 0);
}

// The first frame only places the eraser: a trail smoothed from where the
// last stroke ended would rub across the picture.
void ErasingLogic::BeginStroke(Vec2 screenPosition) {
    particleForErasing->SetStartColor(platform::Color::Clear());
    pointerPos_ = Tools::PointerPos({screenPosition.x, screenPosition.y, 0}, *mainCam_);
    PlaceEraserParticles(pointerPos_);
    previousDragPosition_ = {};
    particleForErasing->Clear();
    wasInPlayableZone_ = true;
}

// The stroke's history lives in the pointer target, so only this frame's
// particles are kept in the main one.
void ErasingLogic::ContinueStroke(Vec2 screenPosition) {
    particleForErasing->Clear();
    if (isHintActive_) isHintOnPause_ = true;
    if (!objectToEraseChose_) ChooseObjectToErase();
    if (!isHintActive_) CheckBounds();
    particleForErasing->SetStartColor(kStrokeColor);
    pointerPos_ = Tools::PointerPos({screenPosition.x, screenPosition.y, 0}, *mainCam_);
    oldPosForLerp_ = particleForErasingTransform->GetTransform().Position().XY();
    lerpPos_ = Tools::LerpPointerPos(oldPosForLerp_, pointerPos_);
    PlaceEraserParticles(lerpPos_);
    if (!blockProgress_ && objectToEraseChose_) Erase(lerpPos_);
}

// Runs for every release, also of a press that began on a button; only a
// stroke that began on the input area announces its cancel.
// The advert covers the screen and takes the press from here on; the
// pointer-up would otherwise come to the input area later and win unseen.
void ErasingLogic::CancelHeldStroke() {
    interactableArea->inInteractableArea = false;
    if (wasInPlayableZone_) EndStroke(false);
}

void ErasingLogic::EndStroke(bool mayWin) {
    if (isHintActive_) isHintOnPause_ = false;
    particleForErasing->Clear();
    particleForErasing->SetStartColor(platform::Color::Clear());
    previousDragPosition_ = oldPosForLerp_ = {};
    float threshold = At(Level().CustomErasingPercent, currentIndex_);
    if (!(threshold > 0)) threshold = kDefaultThreshold;
    const bool won = mayWin && currentMaskPixelsArray_ && objectToEraseChose_ &&
                     threshold * static_cast<float>(EraseMask::CellCount) <= static_cast<float>(currentClearPixelsNum_) &&
                     !blockProgress_;
    if (won) {
        OnStageWon();
    } else {
        CancelAttempt();
        if (wasInPlayableZone_) eventManager->erasingEvents.OnAttemptCanceled.Raise();
    }
    wasInPlayableZone_ = false;
}

void ErasingLogic::ChooseObjectToErase() {
    const LevelData& level = Level();
    const Bounds brush = pointerSpriteRenderer->GetBounds();
    const Vec2 eraser = pointerTransform->GetTransform().Position().XY();
    float best = kChoiceDistance;
    std::int32_t candidate = -1;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(level.ArrayOfErasingSpriteRenderers.size()); ++i) {
        const platform::SpriteRenderer* renderer = level.ArrayOfErasingSpriteRenderers[static_cast<std::size_t>(i)].Get();
        if (!renderer) continue;
        const Bounds zone = Tools::EraseZone(renderer->GetBounds(), At(level.OffsetPosArray, i), At(level.ExtendedZonesArray, i));
        if (!brush.Intersects2D(zone) || !IsShown(*renderer)) continue;
        // Strictly nearer only: on a tie the earlier object keeps the stroke.
        const float distance = SqrDistance(zone, eraser);
        if (distance < best) {
            best = distance;
            candidate = i;
        }
    }
    if (candidate >= 0)
        AssignErasingVariablesAfterChoose(level.ArrayOfErasingSpriteRenderers[static_cast<std::size_t>(candidate)].Value(),
                                          candidate);
}

void ErasingLogic::AssignErasingVariablesAfterChoose(platform::SpriteRenderer& trueSpriteRenderer,
                                                     std::int32_t trueIndex) {
    objectToEraseChose_ = true;
    erasingSpriteRenderer_ = trueSpriteRenderer;
    erasingObjectTransform_ = trueSpriteRenderer.GetObject();
    const platform::Transform& transform = trueSpriteRenderer.GetTransform();
    erasingSpritePos_ = transform.Position().XY();
    erasingSpriteScale_ = transform.LossyScale();
    const platform::Rect rect = Require(trueSpriteRenderer.GetSprite().get(), "the sprite of an object to erase").GetRect();
    erasingSpriteCenterInPixels_ = {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    const platform::Rect brush = Require(pointerSpriteRenderer->GetSprite().get(), "the eraser's sprite").GetRect();
    logicPixelScale_ = EraseMask::BrushHalfSize({brush.width, brush.height}, pointerTransform->GetTransform().LossyScale(),
                                                {rect.width, rect.height}, erasingSpriteScale_);
    currentMaskPixelsArray_ = arrayOfMaskPixels_.at(static_cast<std::size_t>(trueIndex));
    currentClearPixelsNum_ = clearPixelsNumArray_.at(static_cast<std::size_t>(trueIndex));
    disableWhenErased_ = Level().DisableWhenErased;
    enableWhenErased_ = At(Level().EnableWhenErasedArray, trueIndex);
    currentIndex_ = trueIndex;
}

// Over its object a stroke may touch no block region; off it, no decoy.
// Before any choice the zone of object currentIndex_ stands in, so a stroke
// that starts on a decoy is blocked at once.
void ErasingLogic::CheckBounds() {
    const LevelData& level = Level();
    const Bounds brush = pointerSpriteRenderer->GetBounds();
    const platform::SpriteRenderer* current = At(level.ArrayOfErasingSpriteRenderers, currentIndex_).Get();
    if (current && brush.Intersects2D(Tools::EraseZone(current->GetBounds(), At(level.OffsetPosArray, currentIndex_),
                                                At(level.ExtendedZonesArray, currentIndex_)))) {
        if (level.BlockBounds)
            for (const auto& block : *level.BlockBounds)
                if (const platform::SpriteRenderer* box = block.Get(); box && brush.Intersects2D(box->GetBounds()))
                    blockProgress_ = true;
        return;
    }
    if (blockProgress_ || !level.NonPlayableErasingObjects) return;
    const auto& decoys = *level.NonPlayableErasingObjects;
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(decoys.size()); ++j) {
        const platform::SpriteRenderer* decoy = decoys[static_cast<std::size_t>(j)].Get();
        if (!decoy) continue;
        if (brush.Intersects2D(Tools::EraseZone(decoy->GetBounds(), At(level.NonPlayOffsetPosArray, j),
                                         At(level.NonPlayExtendedZonesArray, j)))) {
            blockProgress_ = true;
            return;
        }
    }
}

void ErasingLogic::Erase(Vec2 pos) {
    const Vec2 at = EraseMask::MaskCoordinate(pos, erasingSpritePos_, erasingSpriteScale_, erasingSpriteCenterInPixels_);
    if (previousDragPosition_.SqrMagnitude() < kNothingStampedYet) {
        // The stroke's first stamp on this object: nothing to walk from.
        previousDragPosition_ = at;
        currentClearPixelsNum_ += currentMaskPixelsArray_->PixelFinder(at, logicPixelScale_);
        return;
    }
    const Vec2 previous = previousDragPosition_;
    previousDragPosition_ = at;
    currentClearPixelsNum_ += currentMaskPixelsArray_->StampWalk(at, previous, logicPixelScale_);
}

void ErasingLogic::CancelAttempt() {
    ReleaseRenderTextures();
    blockProgress_ = false;
    objectToEraseChose_ = false;
    currentClearPixelsNum_ = At(clearPixelsNumArray_, currentIndex_);
    if (currentMaskPixelsArray_) currentMaskPixelsArray_->Restore();
}

void ErasingLogic::PlaceEraserParticles(Vec2 at) {
    particleForErasingTransform->GetTransform().SetPosition({at.x, at.y, 0});
}

// [SECTION] Outcome

void ErasingLogic::OnStageWon() {
    ++currentQuantityObjForWin_;
    if (currentQuantityObjForWin_ < totalObjForWin_) {
        ShowIntermediateResult();
    } else {
        // Its handlers (GameSegment off among them) run before any of the reveal.
        eventManager->erasingEvents.OnLevelWon.Raise();
        ShowResult();
    }
    ReleaseRenderTextures();
}

void ErasingLogic::ShowIntermediateResult() {
    SetActive(enableWhenErased_, true);
    erasingSpriteRenderer_->SetEnabled(false);
    if (platform::SceneObject* mark = stepCheckmark.Get()) {
        // Off and on again, so whatever it plays when shown starts over.
        mark->SetActive(false);
        mark->GetTransform().SetPosition(erasingObjectTransform_->GetTransform().Position());
        mark->SetActive(true);
    }
    HideErasedObjectsParts();
    CancelAttempt();
    eventManager->erasingEvents.OnStepWon.Raise();
}

void ErasingLogic::ShowResult() {
    const LevelData& level = Level();
    isHintActive_ = false;
    SetActive(disableWhenErased_, false);
    for (const auto& object : level.listToDisable) SetActive(object, false);
    SetActive(enableWhenErased_, true);
    for (const auto& object : level.listToEnable) SetActive(object, true);
    for (const auto& object : level.ArrayOfErasingSpriteRenderers)
        if (platform::SpriteRenderer* renderer = object.Get()) renderer->SetEnabled(false);
    if (!level.holdNonPlayOn && level.NonPlayableErasingObjects)
        for (const auto& decoy : *level.NonPlayableErasingObjects)
            if (platform::SpriteRenderer* renderer = decoy.Get()) renderer->SetEnabled(false);
    HideErasedObjectsParts();
    SetActive(level.EnableOnFinish, true);
    if (platform::ParticleSystem* win = winParticles.Get()) win->Play();
    SetActive(checkmark, true);
    CancelAttempt();
}

// Children 2 and 3 exist only when the erased object has three or more.
void ErasingLogic::HideErasedObjectsParts() {
    if (erasingObjectTransform_->ChildCount() < 3) return;
    SetActive(At(Level().DisableWhenErasedPerIndex, currentIndex_), false);
    SetActive(At(Level().NonPlayableErasingObjectsPerIndex, currentIndex_), false);
}

// [SECTION] Hint

void ErasingLogic::OnHintClicked() {
    if (!orvexController) {
        platform::Log::Error("ErasingLogic: orvexController is not set, the hint cannot be asked for");
        return;
    }
    // The advert may end after this component is gone; then nobody is told.
    orvexController->ShowReward(std::string(OrvexReward::HINT), [self = platform::Handle<ErasingLogic>(*this)](bool result) {
        if (ErasingLogic* logic = self.Get()) logic->OnRewarded(result);
    });
}

void ErasingLogic::OnRewarded(bool result) {
    if (!result) {
        eventManager->adEvents.OnRewardedReturnedFalse.Raise();
        return;
    }
    const LevelData& level = Level();
    for (const auto& object : level.ArrayOfErasingSpriteRenderers)
        if (platform::SpriteRenderer* renderer = object.Get()) renderer->GetMaterial().SetInt(IsHint, 1);
    isHintActive_ = true;
    // The stage's decoys stop looking erasable; an object's own decoys keep it.
    if (level.NonPlayableErasingObjects)
        for (const auto& decoy : *level.NonPlayableErasingObjects)
            if (platform::SpriteRenderer* renderer = decoy.Get()) renderer->SetMaterial(defaultSpriteMaterial);
    eventManager->adEvents.OnRewardedReturnedTrue.Raise();
}

// The pulse runs on the objects up to the number erased so far; later ones,
// and all of them while the finger is down, are held at 1.
void ErasingLogic::HintAnim(std::int32_t alp) {
    const auto& objects = Level().ArrayOfErasingSpriteRenderers;
    if (objects.empty()) return;
    const float pulse = alp != 0 ? 1.0f : animationCurve.Evaluate(platform::Runtime::Get().GetClock().Time());
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(objects.size()); ++k) {
        platform::SpriteRenderer* renderer = objects[static_cast<std::size_t>(k)].Get();
        if (!renderer) break;
        renderer->GetMaterial().SetFloat(HintAlphaAnimation, k > currentQuantityObjForWin_ ? 1.0f : pulse);
    }
}

}  // namespace rubout
