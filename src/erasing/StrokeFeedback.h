// StrokeFeedback: what the player is shown and told of a stroke's fate.
//
// It watches the stroke every frame, after the game has handled it and
// before the picture is drawn, and only ever changes the picture:
//   - the counted cells of every object are hidden on screen, and fade back
//     when a cancelled stroke gives them back (CountedCellsView);
//   - while rubbing, the eraser turns greener the closer the stroke is to
//     clearing its object;
//   - the frame a stroke is blocked (a decoy or a block region touched) the
//     eraser shakes and turns red, what was touched flashes red, the trail
//     stops rubbing and OnStrokeBlocked is raised (the "bonk");
//   - when the stage is won the step checkmark goes, and the checkmark and
//     the win particles move where they leave the reveal in view: the
//     stage's CheckmarkPlace object when it has one, else beside the next
//     button in the HUD's bottom band.
// The rules of the stroke stay the game's: this reads its state and never
// writes it.
//
// Depends on: core (EventManager, DataManager, ScreenBand), ErasingLogic,
// CountedCellsView, Tools, the engine's graphics, runtime and interface.
#pragma once

#include <vector>

#include "core/DataManager.h"
#include "core/ErasingModulePart.h"
#include "core/EventManager.h"
#include "erasing/CountedCellsView.h"
#include "erasing/ErasingLogic.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace rubout {

class StrokeFeedback : public ErasingModulePart {
public:
    // The stage's object, when it has one, that marks where its checkmark goes.
    static constexpr std::string_view CheckmarkPlaceName = "CheckmarkPlace";
    static constexpr int ShakeFrames = 14;
    static constexpr int FlashFrames = 24;

    // Set in the editor (content).
    EventManager* eventManager = nullptr;
    DataManager* dataManager = nullptr;
    platform::Handle<ErasingLogic> erasingLogic;
    platform::Handle<platform::ParticleSystem> eraserParticles;
    platform::Handle<platform::SpriteRenderer> eraser;
    platform::Handle<platform::SceneObject> checkmark;
    platform::Handle<platform::SceneObject> stepCheckmark;
    platform::Handle<platform::SceneObject> winParticles;
    platform::Handle<platform::RectTransform> nextButton;

    void Init() override;

private:
    struct Flash {
        platform::Handle<platform::SpriteRenderer> renderer;
        platform::Color restingColor;
    };

    platform::FrameRoutine Watch();
    void Step();
    void OnStageStarted();
    void OnStageWon();
    void OnBlocked();
    void TintEraser();
    void Shake();
    void PlayFlashes();
    void EndFlashes();
    float Progress() const;
    std::vector<platform::SpriteRenderer*> Objects() const;
    std::vector<platform::SpriteRenderer*> TouchedByTheBrush() const;
    platform::Vec3 CheckmarkPlace() const;

    CountedCellsView cells_;
    bool wasBlocked_ = false;
    int shakeLeft_ = 0;
    int flashFrame_ = 0;
    std::vector<Flash> flashes_;
};

}  // namespace rubout
