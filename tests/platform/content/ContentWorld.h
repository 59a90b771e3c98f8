// ContentWorld: a runtime, a registry and a catalogue over a scratch content
// folder, with the few test components and a test texture type the content
// tests share.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/ContentReader.h"
#include "platform/content/SharedAssets.h"
#include "platform/render/null/NullRenderDevice.h"
#include "platform/runtime/Runtime.h"

namespace contenttest {

using namespace platform;

// A component that other components point at by type.
class Marker : public Component {
public:
    int id = 0;
};

// A shared configuration asset, as the game's managers are.
struct Settings {
    int volume = 7;
};

// A component with every kind of field a reader can ask for; it records what
// it could see when OnCreated ran.
class Follower : public Component {
public:
    Handle<SceneObject> target;
    Handle<Marker> marker;
    std::vector<Handle<SceneObject>> decoys;
    int speed = 1;
    Vec3 offset;
    Settings* settings = nullptr;
    AssetReference next;
    bool wiredAtCreation = false;

protected:
    void OnCreated() override { wiredAtCreation = target.IsAlive() && marker.IsAlive(); }
};

// A texture on the null device, freed with its last shared_ptr: stands for
// the engine's textures so that releases show up in the device's counts.
class DeviceTexture {
public:
    DeviceTexture(RenderDevice& device, const DecodedImage& image) : device_(device) {
        id_ = device.CreateTexture({image.width, image.height, TextureFormat::RGBA8}, image.rgba);
    }
    ~DeviceTexture() { device_.DestroyTexture(id_); }
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

private:
    RenderDevice& device_;
    TextureId id_;
};

class Picture : public Component {
public:
    std::shared_ptr<DeviceTexture> texture;
    std::shared_ptr<const PrefabAsset> spawns;
};

// Two-pixel-wide red art, small enough to write inline.
inline const char* const kRedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1"><rect width="2" height="1" fill="red"/></svg>)";

class ContentWorld : public ::testing::Test {
protected:
    ContentWorld() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("rubout-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
        registry.Register<Marker>("Marker", [](Marker& c, const nlohmann::json& fields, ContentReader& in) {
            in.Read(fields, "id", c.id);
        });
        registry.Register<Follower>("Follower", [](Follower& c, const nlohmann::json& fields, ContentReader& in) {
            in.ObjectRef(fields, "target", c.target);
            in.ObjectRef(fields, "marker", c.marker);
            in.ObjectRefs(fields, "decoys", c.decoys);
            in.Read(fields, "speed", c.speed);
            in.Read(fields, "offset", c.offset);
            c.settings = in.Shared<Settings>(fields, "settings");
            in.Read(fields, "next", c.next);
        });
        registry.Register<Picture>("Picture", [](Picture& c, const nlohmann::json& fields, ContentReader& in) {
            c.texture = in.Asset<DeviceTexture>(fields, "texture");
            c.spawns = in.Asset<PrefabAsset>(fields, "spawns");
        });
        shared.Register<Settings>("Settings", settings);
        catalogue = std::make_unique<ContentCatalogue>(std::vector{root_}, registry, shared);
        catalogue->RegisterLoader<DeviceTexture>(
            [this](AssetContext& c) { return std::make_shared<DeviceTexture>(device, c.Data().Image()); });
    }

    ~ContentWorld() override {
        catalogue.reset();
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& path, const std::string& text) {
        const auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    const std::filesystem::path& Root() const { return root_; }

    // One frame, the catalogue pumped first as the engine does.
    void RunFrame() {
        catalogue->Pump();
        runtime.GetClock().BeginFrame(0);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }

    // Runs frames until DONE holds; false after a few seconds without it.
    bool RunFramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000; ++frame) {
            RunFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    LoadHandle LoadNow(const std::string& address) {
        LoadHandle handle = catalogue->LoadAsync(address);
        EXPECT_TRUE(RunFramesUntil([&] { return handle.IsDone(); })) << address << " never finished loading";
        return handle;
    }

    // The device outlives the runtime: scene objects still hold textures when it goes.
    NullRenderDevice device{{64, 64}};
    Runtime runtime{true};
    ComponentRegistry registry;
    SharedAssets shared;
    Settings settings;
    std::unique_ptr<ContentCatalogue> catalogue;

private:
    std::filesystem::path root_;
};

}  // namespace contenttest
