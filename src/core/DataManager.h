// DataManager: the player's persistent state and the run-time state the
// game's parts share.
//
// Stored values live in the platform's stored settings and are read and
// written there at every call, with no cache:
//
//   key                 default  property
//   "Level"             0        LevelIndex: position in the effective sequence
//   "Lap"               0        Lap: passes past the end of the sequence
//   "Sound"             1        IsSoundOn   (anything but 0 is on; writes 1 or 0)
//   "Music"             1        IsMusicOn
//   "Vibration"         1        IsVibroOn
//   "SavedLength"       0        SavedLevelSequenceLength: length at the last
//                                content-update check, 0 = never checked
//   "LevelNumUpdateFix" 0        LevelNumUpdateFix: keeps the displayed number
//                                continuous after the sequence grew
//
// LevelNum, the 1-based number shown to the player, is LevelIndex +
// LevelNumUpdateFix + Lap x NumOfLevels + 1 in 32-bit signed arithmetic.
// NumOfLevels is the effective sequence's length, asked of numOfLevels,
// which the composition root points at the ConfigManager (core does not see
// the levels folder). Each switch setter raises its SettingsEvents
// notification, also when the value does not change.
//
// A position never goes below 0: a negative stored "Level" or "Lap" (a
// hand-edited or damaged file) would leave every start without a stage, so
// Init reports it by key, keeps the file as settings.json.corrupt and reads
// it as 0. Values that change together (position and lap) are written inside
// WriteTogether, in one replace of the file.
//
// A stored position past the end of the sequence (saved under a longer one:
// an older build, fewer stages in --content, a shorter remote order) is
// wrapped by the level manager to play, but the file keeps it: the wrapped
// position is held in memory (HoldWrappedPosition) until the position is
// next set, by a win or a jump, which stores it. Merely starting a build
// that has fewer stages thus never rewrites the player's place.
//
// Depends on: EventManager, LevelData, LocalizationStyleConfig, StoredSettings.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/EventManager.h"
#include "core/LevelData.h"
#include "core/LocalizationStyleConfig.h"
#include "core/Manager.h"
#include "platform/base/StoredSettings.h"

namespace rubout {

class DataManager : public Manager {
public:
    static constexpr std::string_view LevelKey = "Level";
    static constexpr std::string_view LapKey = "Lap";
    static constexpr std::string_view SoundKey = "Sound";
    static constexpr std::string_view MusicKey = "Music";
    static constexpr std::string_view VibrationKey = "Vibration";
    static constexpr std::string_view SavedLengthKey = "SavedLength";
    static constexpr std::string_view LevelNumUpdateFixKey = "LevelNumUpdateFix";

    // Set by the composition root.
    EventManager* eventManager = nullptr;
    const LocalizationStyleConfig* defaultLcalizationStyleConfig = nullptr;
    std::function<int()> numOfLevels;
    platform::StoredSettings* settings = nullptr;

    LevelData levelData;
    // On while the player may erase in the current stage; not stored.
    bool GameSegment = false;

    // GameSegment off; stored values, levelData and the chosen style stay,
    // but for a negative position, which becomes 0.
    void Init() override;

    // Stored values set while it lives reach the file in one replace.
    platform::StoredSettings::Batch WriteTogether() { return Store().WriteTogether(); }

    int NumOfLevels() const;
    int LevelNum() const;

    int LevelIndex() const;
    void SetLevelIndex(int value);
    int Lap() const;
    void SetLap(int value);
    // LevelIndex and Lap read INDEX and LAP from now on while the file keeps
    // what it holds; the next SetLevelIndex or SetLap stores both first.
    void HoldWrappedPosition(int index, int lap);
    bool HoldsWrappedPosition() const { return heldPosition_.has_value(); }
    int LevelNumUpdateFix() const;
    void SetLevelNumUpdateFix(int value);
    int SavedLevelSequenceLength() const;
    void SetSavedLevelSequenceLength(int value);

    bool IsSoundOn() const;
    void SetSoundOn(bool on);
    bool IsMusicOn() const;
    void SetMusicOn(bool on);
    bool IsVibroOn() const;
    void SetVibroOn(bool on);

    // The chosen style, else the default.
    const LocalizationStyleConfig* LocalizationConfig() const;
    void SetLocalizationConfig(const LocalizationStyleConfig* style) { _localizationStyleConfig = style; }

private:
    // Throws std::logic_error when the composition root set no store: the
    // player's progress must never go silently nowhere.
    platform::StoredSettings& Store() const;
    void SetSwitch(std::string_view key, bool on, platform::Notification SettingsEvents::*changed);
    void ResetNegative(std::string_view key);
    void StoreHeldPosition();

    struct Position {
        int index = 0, lap = 0;
    };

    const LocalizationStyleConfig* _localizationStyleConfig = nullptr;
    std::optional<Position> heldPosition_;
};

}  // namespace rubout
