// Small stand-ins for the start-up tests: erasing parts and managers that
// write what happens to them into one call log.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ErasingModulePart.h"
#include "core/Manager.h"
#include "platform/content/AssetProvider.h"
#include "platform/content/ContentError.h"

namespace rubout::fakes {

inline std::vector<std::string> g_calls;

struct FakeErasingLogic : ErasingModulePart {
    void Init() override { g_calls.push_back("ErasingLogic.Init"); }
};

struct FakeErasingUi : ErasingModulePart {
    void Init() override { g_calls.push_back("ErasingUi.Init"); }
};

// Stands for the interface input dispatcher: it only says when it was made.
struct FakeEventSystem : platform::Component {
    void OnCreated() override { g_calls.push_back("EventSystem.created"); }
};

// A manager whose Init writes NAME and whatever DESCRIBE says about the
// moment it runs.
struct FakeManager : Manager {
    FakeManager(std::string name, std::function<std::string()> describe = [] { return std::string(); })
        : name_(std::move(name)), describe_(std::move(describe)) {}
    void Init() override { g_calls.push_back(name_ + ".Init" + describe_()); }

private:
    std::string name_;
    std::function<std::string()> describe_;
};

// The test templates name no assets.
struct NoAssets : platform::AssetProvider {
    std::shared_ptr<void> Provide(const std::string& path, std::type_index) override {
        throw platform::ContentError("no asset " + path + " in tests");
    }
};

}  // namespace rubout::fakes
