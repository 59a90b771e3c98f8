// Stage and scene templates: any document is read through the game's full
// component registry (engine, interface and game components, the managers
// content names) and test-built, or refused with a ContentError. Assets are
// refused too, so the readers' own handling of a failed field is exercised.
#include "FuzzFolder.h"
#include "GameAssets.h"
#include "platform/base/JsonText.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/ContentError.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/engine/EngineContent.h"
#include "platform/graphics/Graphics.h"
#include "platform/render/null/NullRenderDevice.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextSystem.h"
#include "platform/ui_content/UiComponents.h"

namespace {

class NoAssets final : public platform::AssetProvider {
public:
    std::shared_ptr<void> Provide(const std::string& path, std::type_index) override {
        throw platform::ContentError("no asset " + path + " while fuzzing");
    }
};

// Everything a template's readers may reach, built once.
struct World {
    World() {
        platform::RegisterEngineContent(registry, catalogue);
        platform::RegisterUiComponents(registry, text.Fonts());
        assets.RegisterContent(registry, shared, application, catalogue, /*debug=*/true);
    }
    platform::NullRenderDevice device{{64, 64}};
    platform::Graphics graphics{device, RUBOUT_CONTENT_DIR "/shaders"};
    platform::TextSystem text{RUBOUT_CONTENT_DIR};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    platform::Application application;
    platform::ContentCatalogue catalogue{{RUBOUT_CONTENT_DIR}, registry, shared};
    platform::Runtime runtime{true};
    rubout::GameAssets assets;
};

World& TheWorld() {
    static World world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = TheWorld();
    const platform::JsonParse parsed = platform::ParseJson(rubout_fuzz::AsText(data, size));
    if (!parsed.Ok()) return 0;
    NoAssets assets;
    try {
        platform::PrefabAsset::Load("stages/Fuzz", parsed.document, world.registry, world.shared, assets);
    } catch (const platform::ContentError&) {
    }
    return 0;
}
