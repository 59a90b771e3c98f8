// ConfigManager: builds the effective level sequence at start-up, answers
// whether the cross-promotion is switched on remotely, and chooses the text
// style of the device language.
//
// SetLocalizationStyle, called once by the loading screen before start-up,
// hands DataManager the style of the device language's slot (LanguageSlot);
// an unset entry leaves DataManager answering with its default style.
//
// The effective sequence is the serialized one, unless the remote
// configuration carries "gameplay_sequence1", a list of 1-based level numbers
// separated by spaces that picks and reorders serialized levels ("2 1 5").
// Numbers out of range stand for the last serialized level; pieces that are
// not numbers are skipped. A remote list that names no level at all would
// leave nothing to play, so it is reported and the serialized sequence used.
//
// Depends on: LevelSequence, OrvexGameConfig, the SDK's RemoteConfigSource,
// core (DataManager, LanguageSlot, LocalizationStyleConfig), the device
// language of the platform's Application.
#pragma once

#include <array>
#include <memory>

#include "core/DataManager.h"
#include "core/LanguageSlot.h"
#include "core/LocalizationStyleConfig.h"
#include "core/Manager.h"
#include "levels/LevelSequence.h"
#include "levels/OrvexGameConfig.h"
#include "platform/sdk/RemoteConfigSource.h"
#include "platform/system/Application.h"

namespace rubout {

class ConfigManager : public Manager {
public:
    // Set by the composition root: the store that receives the chosen style,
    // and the style of each language slot (entry k for slot k; may be unset).
    DataManager* dataManager = nullptr;
    std::array<const LocalizationStyleConfig*, LanguageSlotCount> localizationStyleConfig{};
    // Where the device language is read.
    const platform::Application* application = nullptr;

    // Set by the composition root; the serialized sequence holds at least one level.
    const LevelSequence* serializedLevelSequence = nullptr;
    platform::RemoteConfigSource* remoteConfig = nullptr;

    // The effective sequence; set by Init, either the serialized sequence
    // itself or levelSequenceTemp.
    const LevelSequence* levelSequence = nullptr;
    // The sequence built from the remote order; owned here.
    std::unique_ptr<LevelSequence> levelSequenceTemp;

    // levelSequence := GetNewSequenceFromConfigs(), then logs it.
    void Init() override;
    // Reads the current remote value at every call.
    bool IsZunPromoEnabled() const;
    // LocalizationConfig of dataManager := the style of the device language's slot.
    void SetLocalizationStyle();

private:
    const LevelSequence* GetNewSequenceFromConfigs();
    OrvexGameConfig GameConfig() const;
};

}  // namespace rubout
