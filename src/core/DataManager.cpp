/*
 * Reads and writes progress and switches through Store(), which throws while settings is null.
 * Position has a second source: while a wrapped position is held, LevelIndex and Lap, and through
 * them LevelNum, take it from memory. The position setters first move the held pair into the
 * store, then write their own value, all in one batch.
 */
#include "core/DataManager.h"

#include <cstdint>
#include <stdexcept>

#include "core/WrappingInt.h"
#include "platform/base/Log.h"

namespace rubout {

void DataManager::Init() {
    GameSegment = false;
    // Leaves before WriteTogether, whose Store() call would throw here; GameSegment is already off
    // by then.
    if (!settings) return;
    const auto batch = WriteTogether();
    ResetNegative(LevelKey);
    ResetNegative(LapKey);
}

// Each key is judged alone: Level -3 with Lap 2 becomes Level 0, Lap 2. A missing key reads as 0
// and causes no write.
void DataManager::ResetNegative(std::string_view key) {
    platform::StoredSettings& store = Store();
    const int value = store.GetInt(key, 0);
    if (value >= 0) return;
    platform::Log::Warning("DataManager: the stored \"{}\" is negative ({}); it is read as 0", key, value);
    // Must come before SetInt, the write that replaces the negative value.
    store.KeepFileBeforeNextWrite();
    store.SetInt(key, 0);
}

int DataManager::NumOfLevels() const { return numOfLevels ? numOfLevels() : 0; }

int DataManager::LevelNum() const {
    // Summed in 64 bits so that nothing overflows before the final wrap. Index 2, fix 0, lap 1 and
    // 10 levels give 2 + 0 + 10 + 1 = 13.
    return WrapToInt32(std::int64_t{LevelIndex()} + LevelNumUpdateFix() + std::int64_t{Lap()} * NumOfLevels() + 1);
}

int DataManager::LevelIndex() const { return heldPosition_ ? heldPosition_->index : Store().GetInt(LevelKey, 0); }
void DataManager::SetLevelIndex(int value) {
    const auto batch = WriteTogether();
    // With index 1 and lap 2 held, SetLevelIndex(5) ends with Level 5 and Lap 2; without this step
    // Lap would fall back to the file's older value.
    StoreHeldPosition();
    Store().SetInt(LevelKey, value);
}
int DataManager::Lap() const { return heldPosition_ ? heldPosition_->lap : Store().GetInt(LapKey, 0); }
void DataManager::SetLap(int value) {
    const auto batch = WriteTogether();
    StoreHeldPosition();
    Store().SetInt(LapKey, value);
}

void DataManager::HoldWrappedPosition(int index, int lap) { heldPosition_ = Position{index, lap}; }

void DataManager::StoreHeldPosition() {
    if (!heldPosition_) return;
    const Position held = *heldPosition_;
    // Once cleared, LevelIndex and Lap read the store again.
    heldPosition_.reset();
    Store().SetInt(LevelKey, held.index);
    Store().SetInt(LapKey, held.lap);
}
int DataManager::LevelNumUpdateFix() const { return Store().GetInt(LevelNumUpdateFixKey, 0); }
void DataManager::SetLevelNumUpdateFix(int value) { Store().SetInt(LevelNumUpdateFixKey, value); }
int DataManager::SavedLevelSequenceLength() const { return Store().GetInt(SavedLengthKey, 0); }
void DataManager::SetSavedLevelSequenceLength(int value) { Store().SetInt(SavedLengthKey, value); }

bool DataManager::IsSoundOn() const { return Store().GetInt(SoundKey, 1) != 0; }
void DataManager::SetSoundOn(bool on) { SetSwitch(SoundKey, on, &SettingsEvents::SoundStateChanged); }
bool DataManager::IsMusicOn() const { return Store().GetInt(MusicKey, 1) != 0; }
void DataManager::SetMusicOn(bool on) { SetSwitch(MusicKey, on, &SettingsEvents::MusicStateChanged); }
bool DataManager::IsVibroOn() const { return Store().GetInt(VibrationKey, 1) != 0; }
void DataManager::SetVibroOn(bool on) { SetSwitch(VibrationKey, on, &SettingsEvents::VibroStateChanged); }

const LocalizationStyleConfig* DataManager::LocalizationConfig() const {
    return _localizationStyleConfig ? _localizationStyleConfig : defaultLcalizationStyleConfig;
}

platform::StoredSettings& DataManager::Store() const {
    if (!settings) throw std::logic_error("DataManager: settings is not set");
    return *settings;
}

// The member pointer picks which notification to raise. The value is stored first, so a handler
// that reads the switch back gets the new state.
void DataManager::SetSwitch(std::string_view key, bool on, platform::Notification SettingsEvents::*changed) {
    Store().SetInt(key, on ? 1 : 0);
    if (eventManager) (eventManager->settingsEvents.*changed).Raise();
}

}  // namespace rubout
