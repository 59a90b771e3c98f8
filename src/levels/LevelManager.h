// LevelManager: turns the stored level position into a stage on screen, and
// moves the position on when a stage is won.
//
//   LoadLevel       -> LoadStage: wraps the position, picks the entry of the
//                      effective sequence (replay substitution from the second
//                      lap on), loads its stage template, creates the stage at
//                      the root of the active scene, copies its description
//                      into LevelData and raises OnLevelLoaded.
//   OnLevelWon      -> LevelNumRaising: LevelIndex + 1, Lap + 1 past the end.
//   OnLevelFinished -> OnStageFinished: the stage destroyed, its template
//                      released, memory reclaimed once it is gone. The next
//                      stage's load starts only then (the frame after), so
//                      two stages' art never share memory.
//   PrefetchFirstStage: while the loading screen shows, starts reading the
//                      stage the stored position opens; the first LoadStage
//                      picks the reading up instead of starting its own.
// At Init it also moves a player who had passed the end of the sequence onto
// the levels a content update added, keeping the displayed number, and loads
// the anchor template, held for the whole run.
//
// Decisions where the game has no rule of its own:
//   - On the second lap and later, position p < 9 plays entry p + 41 only when
//     the sequence has it; a sequence shorter than p + 42 plays p itself.
//   - A LoadLevel or OnLevelFinished that arrives while a load is running
//     supersedes it: every load carries a generation, and a load that is no
//     longer the latest releases its handle and ends without creating
//     anything, so two stages never share the screen.
//   - A template that fails to load, or stage content that breaks the stage
//     conventions (StageConventions, LevelWithLocalizeText), is reported at
//     error level with the stage's address and the rule; the half-made stage
//     is taken down and OnLevelLoaded is not raised. The game goes on at
//     once with the next stage of the sequence: the broken one is skipped
//     for the rest of the run (never loaded again), so the player is never
//     stuck in front of it. When no stage of the sequence loads, that is
//     reported once and nothing is shown.
//
// Depends on: EventManager, DataManager, ConfigManager, the content
// catalogue, the scene manager, the routine scheduler.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "core/StageComponent.h"
#include "levels/ConfigManager.h"
#include "levels/LevelObject.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/LoadHandle.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

class LevelManager : public Manager {
public:
    // A constant of the build: the template kept loaded for the whole run.
    static constexpr std::string_view AnchorAddress = "prefabs/Anchor";
    // From the second lap on, the first nine positions replay the entries
    // from this position on.
    static constexpr int ReplayOffset = 41;
    static constexpr int ReplayedPositions = 9;

    // Set by the composition root.
    EventManager* eventManager = nullptr;
    DataManager* dataManager = nullptr;
    ConfigManager* configManager = nullptr;
    platform::ContentCatalogue* catalogue = nullptr;
    platform::SceneManager* scenes = nullptr;
    platform::RoutineScheduler* routines = nullptr;

    void Init() override;
    // The stage is guessed from the shipped sequence (Init has not run yet):
    // when the remote order or a content update opens another one, the
    // guessed reading is simply dropped by the first LoadStage.
    void PrefetchFirstStage();

private:
    void LevelNumRaising();
    void LoadStage();
    platform::AsyncRoutine LoadStageRoutine(std::uint64_t generation);
    // Once the stage taken down last is destroyed, the memory it held goes back.
    platform::AsyncRoutine ReclaimTheLeavingStage();
    void Release();
    void OnStageFinished();
    void OnContentUpdate();
    bool WasContentUpdated() const;
    // Creates the loaded template as the stage on screen; on a fault the
    // half-made stage is taken down and the fault returned.
    std::optional<std::string> CreateStage();
    void TransferStageDataToDataManager();

    int NumOfLevels() const { return static_cast<int>(levelSequence.size()); }
    // The entry played at POSITION on lap LAP of a sequence of COUNT; nullopt when POSITION is outside it.
    static std::optional<std::size_t> EntryFor(int count, int position, int lap);
    // Takes down the stage on screen or being loaded: destroyed, handle released.
    void DropStage();
    void CopyDecoys(const StageComponent& stage, LevelData& data) const;
    void CopyErasableObjects(LevelData& data) const;

    platform::Handle<platform::SceneObject> _currentStage;
    // The stage taken down last, until the end of its frame destroys it.
    platform::Handle<platform::SceneObject> leavingStage_;
    platform::Handle<StageComponent> _stageComponent;
    platform::LoadHandle _asset;
    std::vector<std::shared_ptr<const LevelObject>> levelSequence;
    // The first stage's early reading, released once LoadStage holds its own load.
    platform::LoadHandle prefetch_;
    // Never released: the catalogue frees a template once no handle holds it.
    platform::LoadHandle anchor_;
    // The latest load; an older one is stale and ends without a stage.
    std::uint64_t loadGeneration_ = 0;
    // Stages that failed to load in this run, by address: skipped.
    std::set<std::string, std::less<>> brokenStages_;
};

}  // namespace rubout
