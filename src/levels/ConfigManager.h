// ConfigManager: builds the effective level sequence at start-up and answers
// whether the cross-promotion is switched on remotely.
//
// The effective sequence is the serialized one, unless the remote
// configuration carries "gameplay_sequence1", a list of 1-based level numbers
// separated by spaces that picks and reorders serialized levels ("2 1 5").
// Numbers out of range stand for the last serialized level; pieces that are
// not numbers are skipped. A remote list that names no level at all would
// leave nothing to play, so it is reported and the serialized sequence used.
//
// Depends on: LevelSequence, OrvexGameConfig, the SDK's RemoteConfigSource.
#pragma once

#include <memory>

#include "core/Manager.h"
#include "levels/LevelSequence.h"
#include "levels/OrvexGameConfig.h"
#include "platform/sdk/RemoteConfigSource.h"

namespace rubout {

class ConfigManager : public Manager {
public:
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

private:
    const LevelSequence* GetNewSequenceFromConfigs();
    OrvexGameConfig GameConfig() const;
};

}  // namespace rubout
