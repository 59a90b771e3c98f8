// ErasingLogic: the erasing game itself.
//
// One instance, on the erasing module, initialised once at start-up. It
//   - sets up the erasing surface: the erasing camera draws this frame's
//     eraser trail into the main render target; after every frame the trail
//     is added into the pointer render target, which every erasable sprite's
//     erasing material reads to hide what has been rubbed;
//   - prepares each loaded stage: plain materials for the stage, erasing
//     materials (with the sprite's screen rectangle) for the objects to
//     erase and the decoys, one EraseMask per object, then OnLevelStarted
//     and StartGameSegment;
//   - runs the strokes while GameSegment is on: the object under the eraser
//     is chosen, decoys and block regions block the stroke, stamps clear
//     mask cells; at release the stroke wins (OnStepWon, or OnLevelWon and
//     the reveal) or is cancelled (OnAttemptCanceled) and the object is
//     whole again;
//   - grants the hint through the rewarded advert and pulses it. A
//     full-screen advert that opens (OnRewardVideoStarted) cancels the
//     stroke under the finger, as a release too early does, and the rest of
//     that press is the advert's: it never rubs or wins behind it.
//
// The logic runs on the null renderer as well as on GL; only the on-screen
// erasure needs a real device.
//
// Depends on: core (EventManager, DataManager, LevelData), services
// (OrvexController), EraseMask, Tools, InteractableArea, and the engine's
// graphics, runtime and animation modules.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DataManager.h"
#include "core/ErasingModulePart.h"
#include "core/EventManager.h"
#include "erasing/EraseMask.h"
#include "erasing/InteractableArea.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace rubout {

class OrvexController;

class ErasingLogic : public ErasingModulePart {
public:
    // The shader properties the game writes.
    static constexpr std::string_view MainTex = "_MainTex";
    static constexpr std::string_view MaskTex = "_MaskTex";
    static constexpr std::string_view MinPos = "_MinPos";
    static constexpr std::string_view MaxPos = "_MaxPos";
    static constexpr std::string_view IsHint = "_IsHint";
    static constexpr std::string_view HintAlphaAnimation = "_AnimatedAlpha";

    // Set in the editor (content), in declared order.
    EventManager* eventManager = nullptr;
    DataManager* dataManager = nullptr;
    OrvexController* orvexController = nullptr;
    platform::Handle<platform::Camera> camForErasing;
    std::shared_ptr<platform::Material> materialForErasing;
    std::shared_ptr<platform::Material> materialForCopy;
    std::shared_ptr<platform::Material> defaultSpriteMaterial;
    std::shared_ptr<platform::Material> defaultParticlesMaterial;
    platform::Handle<platform::SceneObject> particleForErasingTransform;
    platform::Handle<platform::ParticleSystem> particleForErasing;
    platform::Handle<platform::ParticleSystem> winParticles;
    platform::Handle<platform::SceneObject> checkmark;
    platform::Handle<platform::SceneObject> stepCheckmark;
    platform::Handle<platform::SceneObject> pointerTransform;
    platform::Handle<platform::SpriteRenderer> pointerSpriteRenderer;
    platform::Handle<InteractableArea> interactableArea;
    platform::AnimationCurve animationCurve;

    // Throws std::logic_error naming a missing editor reference the set-up needs.
    void Init() override;

    // What the game shows of its progress (debug panel, tools, tests).
    const std::shared_ptr<platform::RenderTarget>& PointerRenderTexture() const { return pointerRenderTexture_; }
    const std::shared_ptr<platform::RenderTarget>& MainRenderTexture() const { return mainRenderTexture_; }
    const std::vector<std::shared_ptr<EraseMask>>& Masks() const { return arrayOfMaskPixels_; }
    std::int32_t CurrentClearPixelsNum() const { return currentClearPixelsNum_; }
    bool IsHintActive() const { return isHintActive_; }
    // The stroke's state, for what the player is shown of it.
    bool IsStrokeUnderway() const { return wasInPlayableZone_; }
    bool IsObjectChosen() const { return objectToEraseChose_; }
    bool IsStrokeBlocked() const { return blockProgress_; }
    std::int32_t CurrentIndex() const { return currentIndex_; }

protected:
    void OnUpdate() override;
    void OnAfterFrame() override;

private:
    // Surface set-up and stage preparation.
    void SetBasicLevelData();
    void SetRenderTextures();
    void SetMaterailMainTexture();
    void ReleaseRenderTextures();
    void GetStageData();
    void SetDefaultMat();
    std::vector<platform::SpriteRenderer*> ErasingRenderers() const;
    void FollowScreenShape();
    void SetErasingMat(platform::SpriteRenderer& spriteRenderer);
    void SetPosForShader(platform::SpriteRenderer& spriteRenderer);
    void CreateMasks(std::size_t index, const platform::Sprite& erasingSprite);
    void ResetData();

    // Strokes.
    void BeginStroke(platform::Vec2 screenPosition);
    void ContinueStroke(platform::Vec2 screenPosition);
    // MAY_WIN off: the stroke is cancelled however much it rubbed.
    void EndStroke(bool mayWin = true);
    void CancelHeldStroke();
    void ChooseObjectToErase();
    void AssignErasingVariablesAfterChoose(platform::SpriteRenderer& trueSpriteRenderer, std::int32_t trueIndex);
    void CheckBounds();
    void Erase(platform::Vec2 pos);
    void CancelAttempt();
    void PlaceEraserParticles(platform::Vec2 at);

    // Outcome and hint.
    void OnStageWon();
    void ShowIntermediateResult();
    void ShowResult();
    void HideErasedObjectsParts();
    void OnHintClicked();
    void OnRewarded(bool result);
    void HintAnim(std::int32_t alp);

    void SwitchGameSegmentOn();
    void SwitchGameSegmentOff();
    const LevelData& Level() const { return dataManager->levelData; }

    std::shared_ptr<platform::RenderTarget> pointerRenderTexture_;
    std::shared_ptr<platform::RenderTarget> mainRenderTexture_;
    platform::Handle<platform::Camera> mainCam_;
    // Shared so that the mask chosen last stays valid after the next stage
    // replaces the array, as the stroke state expects.
    std::vector<std::shared_ptr<EraseMask>> arrayOfMaskPixels_;
    std::shared_ptr<EraseMask> currentMaskPixelsArray_;
    std::vector<std::int32_t> clearPixelsNumArray_;

    platform::Vec2 pointerPos_;
    platform::Vec2 previousDragPosition_;
    platform::Vec2 oldPosForLerp_;
    platform::Vec2 lerpPos_;
    std::int32_t currentClearPixelsNum_ = 0;

    platform::Vec2 logicPixelScale_;
    platform::Vec2 erasingSpriteScale_;
    platform::Vec2 erasingSpritePos_;
    platform::Vec2 erasingSpriteCenterInPixels_;
    platform::Handle<platform::SceneObject> erasingObjectTransform_;
    platform::Handle<platform::SpriteRenderer> erasingSpriteRenderer_;
    bool objectToEraseChose_ = false;
    platform::Handle<platform::SceneObject> enableWhenErased_;
    platform::Handle<platform::SceneObject> disableWhenErased_;

    bool blockProgress_ = false;
    std::int32_t currentIndex_ = 0;
    std::int32_t totalObjForWin_ = 0;
    std::int32_t currentQuantityObjForWin_ = 0;
    bool wasInPlayableZone_ = false;
    bool isHintActive_ = false;
    bool isHintOnPause_ = false;
    platform::PixelSize preparedForScreen_;
};

}  // namespace rubout
