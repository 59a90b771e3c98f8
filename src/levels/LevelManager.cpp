#include "levels/LevelManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/AdditionalLevelOptions.h"
#include "core/CustomLevelSettings.h"
#include "core/StageConventions.h"
#include "core/WrappingInt.h"
#include "platform/base/Log.h"
#include "platform/content/ContentError.h"
#include "platform/content/Instantiate.h"
#include "platform/graphics/SpriteRenderer.h"

namespace rubout {
namespace {

using platform::Handle;
using platform::SceneObject;
using platform::SpriteRenderer;

// The sprite renderers of the active objects under ROOT, depth first, ROOT
// first; a renderer merely switched off on an active object counts. Active
// means active in the hierarchy: under an inactive parent nothing is seen,
// so nothing may cancel a stroke.
std::vector<Handle<SpriteRenderer>> ActiveRenderersUnder(const SceneObject& root) {
    std::vector<Handle<SpriteRenderer>> found;
    if (!root.ActiveInHierarchy()) return found;
    for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>()) found.emplace_back(renderer);
    return found;
}

platform::Vec3 OffsetOf(const CustomLevelSettings* custom) {
    return custom ? platform::Vec3{custom->offsetPos.x, custom->offsetPos.y, 0} : platform::Vec3{};
}

}  // namespace

void LevelManager::Init() {
    if (!eventManager || !dataManager || !configManager || !configManager->levelSequence || !catalogue || !scenes ||
        !routines) {
        platform::Log::Error("LevelManager: a reference is not set (hub, data, config and its sequence, catalogue, "
                             "scenes, routines); no stage will load");
        return;
    }
    levelSequence = configManager->levelSequence->levels;
    if (WasContentUpdated()) OnContentUpdate();

    ErasingEvents& events = eventManager->erasingEvents;
    eventManager->OnGameLoaded.Attach(events, &ErasingEvents::StartNextStage);
    events.LoadLevel.Attach(*this, &LevelManager::LoadStage);
    events.OnLevelFinished.Attach(*this, &LevelManager::OnStageFinished);
    events.OnLevelWon.Attach(*this, &LevelManager::LevelNumRaising);

    anchor_ = catalogue->LoadAsync(AnchorAddress);
}

void LevelManager::PrefetchFirstStage() {
    const LevelSequence* shipped = configManager ? configManager->serializedLevelSequence : nullptr;
    if (!catalogue || !dataManager || !shipped || shipped->levels.empty()) return;
    const int n = static_cast<int>(shipped->levels.size());
    // As LoadStageRoutine wraps it; a negative stored value reads as 0, as DataManager makes it.
    int position = std::max(0, dataManager->LevelIndex());
    int lap = std::max(0, dataManager->Lap());
    if (position > n - 1) ++lap;
    const auto& entry = shipped->levels[*EntryFor(n, position % n, lap)];
    if (entry) prefetch_ = catalogue->LoadAsync(entry->level);
}

bool LevelManager::WasContentUpdated() const { return dataManager->SavedLevelSequenceLength() < NumOfLevels(); }

void LevelManager::OnContentUpdate() {
    DataManager& data = *dataManager;
    // The recorded length and the moved position reach the file together, or the move is lost.
    const auto batch = data.WriteTogether();
    const int old = data.SavedLevelSequenceLength();
    data.SetSavedLevelSequenceLength(NumOfLevels());
    if (old == 0) {
        data.SetLevelNumUpdateFix(0);
        return;
    }
    const int lap = data.Lap();
    if (data.LevelNum() <= old || lap < 1) return;
    data.SetLevelNumUpdateFix(
        WrapToInt32(std::int64_t{data.LevelNumUpdateFix()} + data.LevelIndex() + std::int64_t{old} * (lap - 1)));
    data.SetLevelIndex(old);
    data.SetLap(0);
}

void LevelManager::LevelNumRaising() {
    const int n = NumOfLevels();
    if (n == 0) {
        platform::Log::Error("LevelManager: the level sequence is empty; the level position stays");
        return;
    }
    DataManager& data = *dataManager;
    // One replace of the file: a crash between the writes must not leave the lap counted without the
    // position wrapped, or the next start would count it again.
    const auto batch = data.WriteTogether();
    data.SetLevelIndex(WrapToInt32(std::int64_t{data.LevelIndex()} + 1));
    if (data.LevelIndex() > n - 1) data.SetLap(WrapToInt32(std::int64_t{data.Lap()} + 1));
    // The position is not negative here: DataManager reads a negative stored one as 0 at start.
    data.SetLevelIndex(data.LevelIndex() % n);
}

void LevelManager::LoadStage() {
    // A stage not finished yet, or a load still running: this load replaces it.
    if (_currentStage || _asset.IsValid()) {
        platform::Log::Warning("LevelManager: LoadLevel before the previous stage finished; it is dropped");
        DropStage();
    }
    routines->Start(LoadStageRoutine(++loadGeneration_), {}, "LevelManager.LoadStage");
}

std::optional<std::size_t> LevelManager::EntryFor(int n, int position, int lap) {
    if (position < 0 || position >= n) return std::nullopt;
    const bool replayed = lap > 0 && position < ReplayedPositions && position + ReplayOffset < n;
    return static_cast<std::size_t>(replayed ? position + ReplayOffset : position);
}

platform::AsyncRoutine LevelManager::LoadStageRoutine(std::uint64_t generation) {
    DataManager& data = *dataManager;
    const int n = NumOfLevels();
    if (n == 0) {
        platform::Log::Error("LevelManager: the level sequence is empty; no stage to load");
        co_return;
    }
    // The stage taken down for this one goes at the end of its frame: its art first, then ours.
    if (leavingStage_) co_await platform::WaitUntil{[this] { return !leavingStage_; }};
    if (generation != loadGeneration_) co_return;
    // Each attempt either shows a stage or moves the position past a broken
    // one, so N attempts visit every position once.
    for (int attempt = 0; attempt < n; ++attempt) {
        // Past the end here only when the stored position was saved under a longer
        // sequence (a win or a skip has wrapped it already): it is played wrapped,
        // and the file keeps it until the position moves on.
        if (data.LevelIndex() > n - 1) {
            const int index = data.LevelIndex() % n, lap = WrapToInt32(std::int64_t{data.Lap()} + 1);
            platform::Log::Warning("LevelManager: the stored position {} of lap {} is past the end of this "
                                   "sequence of {} levels; playing position {} of lap {}, while settings.json "
                                   "keeps the stored one until a level is won",
                                   data.LevelIndex(), data.Lap(), n, index, lap);
            data.HoldWrappedPosition(index, lap);
        } else if (!data.HoldsWrappedPosition()) {
            data.SetLevelIndex(data.LevelIndex());  // the stored position, written as the load finds it
        }
        const std::optional<std::size_t> entry = EntryFor(n, data.LevelIndex(), data.Lap());
        if (!entry) {
            platform::Log::Error("LevelManager: position {} is outside the level sequence of {}", data.LevelIndex(),
                                 n);
            co_return;
        }
        const std::string address = levelSequence[*entry]->level;
        if (brokenStages_.contains(address)) {
            LevelNumRaising();
            continue;
        }
        platform::LoadHandle load = catalogue->LoadAsync(address);
        _asset = load;
        // The early reading of the same stage is now this load's; of another, it is of no use.
        catalogue->Release(prefetch_);

        co_await load;
        if (generation != loadGeneration_) {
            platform::Log::Info("LevelManager: the load of stage {} was superseded", address);
            catalogue->Release(load);
            co_return;
        }
        if (!load.Succeeded()) {
            platform::Log::Error("LevelManager: stage {}: the template did not load ({}); the stage is left out",
                                 address, load.Error());
            Release();
        } else if (const std::optional<std::string> fault = CreateStage()) {
            platform::Log::Error("LevelManager: stage {}: {}; the stage is left out", address, *fault);
        } else {
            platform::Log::Info("LevelManager: stage {} is on screen for position {} of lap {}", address,
                                data.LevelIndex(), data.Lap());
            eventManager->erasingEvents.OnLevelLoaded.Raise();
            co_return;
        }
        brokenStages_.insert(address);
        platform::Log::Warning("LevelManager: stage {} is skipped for the rest of the run", address);
        LevelNumRaising();
    }
    platform::Log::Error("LevelManager: no stage of the level sequence loads; nothing to play");
}

std::optional<std::string> LevelManager::CreateStage() {
    const auto leaveOut = [this](const std::exception& fault) {
        // Hidden at once so the half-made stage is never drawn; destroyed at the end of the frame.
        if (SceneObject* stage = _currentStage.Get()) stage->SetActive(false);
        DropStage();
        return std::optional<std::string>(fault.what());
    };
    try {
        _currentStage = platform::Instantiate(_asset.Asset());
        TransferStageDataToDataManager();
    } catch (const StageContentError& fault) {
        return leaveOut(fault);
    } catch (const platform::ContentError& fault) {
        return leaveOut(fault);
    }
    return std::nullopt;
}

void LevelManager::TransferStageDataToDataManager() {
    SceneObject& root = *_currentStage;
    _stageComponent = root.GetComponent<StageComponent>();
    if (!_stageComponent) throw StageContentError({root.Path(), "the root carries no StageComponent"});
    StageComponent& stage = *_stageComponent;
    if (stage.hasAdditionalOptions) {
        if (auto* options = root.GetComponent<AdditionalLevelOptions>()) options->DoAdditionalActions();
    }
    // Checked before anything is copied, so a broken stage leaves LevelData alone.
    if (const auto faults = CheckStageConventions(root); !faults.empty()) throw StageContentError(faults.front());

    LevelData& data = dataManager->levelData;
    data.ArrayOfErasingSpriteRenderers = stage.arrayOfErasingObjects;
    const std::size_t n = stage.arrayOfErasingObjects.size();
    data.EnableWhenErasedArray.assign(n, {});
    data.ExtendedZonesArray.assign(n, {});
    data.OffsetPosArray.assign(n, {});
    data.CustomErasingPercent.assign(n, 0);
    data.DisableWhenErasedPerIndex.assign(n, {});
    data.NonPlayableErasingObjectsPerIndex.assign(n, {});

    data.LocalizeID = stage.localizeID;
    data.holdNonPlayOn = stage.holdNonPlayOn;
    data.EnableOnFinish = stage.enableOnFinish;
    data.listToEnable = stage.listToEnable;
    data.listToDisable = stage.listToDisable;

    CopyDecoys(stage, data);
    if (const SceneObject* blocks = stage.blockBounds.Get()) {
        data.BlockBounds = ActiveRenderersUnder(*blocks);
    } else {
        data.BlockBounds.reset();
    }
    data.DisableWhenErased = stage.disableWhenErased;
    CopyErasableObjects(data);
}

void LevelManager::CopyDecoys(const StageComponent& stage, LevelData& data) const {
    const SceneObject* decoyRoot = stage.nonPlayableErasingObjects.Get();
    if (!decoyRoot) {
        // The two decoy arrays keep the last stage's content; nobody reads them without decoys.
        data.NonPlayableErasingObjects.reset();
        return;
    }
    data.NonPlayableErasingObjects = ActiveRenderersUnder(*decoyRoot);
    data.NonPlayExtendedZonesArray.clear();
    data.NonPlayOffsetPosArray.clear();
    for (const Handle<SpriteRenderer>& decoy : *data.NonPlayableErasingObjects) {
        const auto* custom = decoy->GetObject().GetComponent<CustomLevelSettings>();
        data.NonPlayExtendedZonesArray.push_back(custom ? custom->extendedSize : platform::Vec2{});
        data.NonPlayOffsetPosArray.push_back(OffsetOf(custom));
    }
}

void LevelManager::CopyErasableObjects(LevelData& data) const {
    for (std::size_t i = 0; i < data.ArrayOfErasingSpriteRenderers.size(); ++i) {
        const SceneObject& object = data.ArrayOfErasingSpriteRenderers[i]->GetObject();
        data.EnableWhenErasedArray[i] = object.Child(0);
        if (object.ChildCount() > 2) {
            data.DisableWhenErasedPerIndex[i] = object.Child(2);
            data.NonPlayableErasingObjectsPerIndex[i] = object.Child(3);
        }
        if (const auto* custom = object.GetComponent<CustomLevelSettings>()) {
            data.ExtendedZonesArray[i] = custom->extendedSize;
            data.OffsetPosArray[i] = OffsetOf(custom);
            data.CustomErasingPercent[i] = custom->customErasingPercent;
        }
    }
}

void LevelManager::Release() { catalogue->Release(_asset); }

platform::AsyncRoutine LevelManager::ReclaimTheLeavingStage() {
    co_await platform::WaitUntil{[this] { return !leavingStage_; }};
    catalogue->Collect();
}

void LevelManager::DropStage() {
    if (SceneObject* stage = _currentStage.Get()) {
        scenes->Destroy(*stage);
        leavingStage_ = _currentStage;
    }
    _currentStage.Reset();
    _stageComponent.Reset();
    Release();
}

void LevelManager::OnStageFinished() {
    // A load still running belongs to the finished stage: it must not create it.
    ++loadGeneration_;
    DropStage();
    routines->Start(ReclaimTheLeavingStage(), {}, "LevelManager.ReclaimTheLeavingStage");
}

}  // namespace rubout
