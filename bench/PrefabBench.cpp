// Instantiating a prefab of a hundred objects: what a stage costs to create
// once its template is loaded (the null render device: object creation only).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/content/Instantiate.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/runtime/Runtime.h"

namespace {

struct Marker : platform::Component {
    int value = 0;
    platform::Handle<platform::SceneObject> target;
};

struct NoAssets : platform::AssetProvider {
    std::shared_ptr<void> Provide(const std::string& path, std::type_index) override {
        throw platform::ContentError("no asset " + path);
    }
};

// A root with ten groups of ten, each object carrying a component with a
// value and an object reference, as stage objects do.
nlohmann::json HundredObjects() {
    nlohmann::json groups = nlohmann::json::array();
    for (int g = 0; g < 10; ++g) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 9; ++c)
            children.push_back({{"name", "Item" + std::to_string(c)},
                                {"transform", {{"position", {c * 0.5, g * 0.5, 0}}}},
                                {"components", {{{"type", "Marker"}, {"value", c}, {"target", ""}}}}});
        groups.push_back({{"name", "Group" + std::to_string(g)}, {"children", children}});
    }
    return {{"name", "Stage"}, {"children", groups}};
}

void InstantiateHundredObjectPrefab(benchmark::State& state) {
    platform::Runtime runtime(true);
    platform::ComponentRegistry registry;
    registry.Register<Marker>("Marker", [](Marker& marker, const nlohmann::json& fields, platform::ContentReader& in) {
        in.Read(fields, "value", marker.value);
        in.ObjectRef(fields, "target", marker.target);
    });
    platform::SharedAssets shared;
    NoAssets assets;
    const auto prefab = platform::PrefabAsset::Load("bench/Stage", HundredObjects(), registry, shared, assets);
    for (auto _ : state) {
        platform::SceneObject& instance = platform::Instantiate(*prefab);
        runtime.Scenes().DestroyImmediate(instance);
    }
}
BENCHMARK(InstantiateHundredObjectPrefab);

}  // namespace
