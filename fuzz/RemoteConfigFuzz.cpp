// The remote configuration: a given file and the remembered copy (split at
// "\n----\n") load through the store, and the level order they carry goes
// through ConfigManager's parsing onto a serialized sequence. What is
// remembered reads back as what was used.
#include "FuzzFolder.h"
#include "levels/ConfigManager.h"
#include "platform/sdk/RemoteConfigStore.h"

namespace {

const rubout_fuzz::FuzzFolder g_folder("remote");

class FixedSource final : public platform::RemoteConfigSource {
public:
    explicit FixedSource(const platform::RemoteConfig& config) : config_(config) {}
    const platform::RemoteConfig& GetRemoteConfig() override { return config_; }

private:
    const platform::RemoteConfig& config_;
};

rubout::LevelSequence Serialized() {
    return rubout::LevelSequence::FromJson(
        nlohmann::json{{"levels", {"stages/Stage1", "stages/Stage2", "stages/Stage3", "stages/Stage4"}}}, "fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [given, remembered] = rubout_fuzz::SplitInTwo(rubout_fuzz::AsText(data, size));
    g_folder.Clear();
    const auto givenFile = g_folder.Write("given.json", given);
    if (!remembered.empty()) g_folder.Write("data/" + std::string(platform::RemoteConfigStore::FileName), remembered);

    const platform::RemoteConfig config = platform::RemoteConfigStore::Load(g_folder.Path() / "data", givenFile);
    const platform::RemoteConfig again = platform::RemoteConfigStore::Load(g_folder.Path() / "data", std::nullopt);
    if (again.ToJson() != config.ToJson()) rubout_fuzz::Broken("the remembered copy differs from what was used");

    const rubout::LevelSequence serialized = Serialized();
    FixedSource source(config);
    rubout::ConfigManager manager;
    manager.serializedLevelSequence = &serialized;
    manager.remoteConfig = &source;
    manager.Init();
    if (!manager.levelSequence || manager.levelSequence->levels.empty()) rubout_fuzz::Broken("nothing to play");
    manager.IsZunPromoEnabled();
    return 0;
}
