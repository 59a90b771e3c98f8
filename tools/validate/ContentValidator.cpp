/*
 * Turns a content folder into a list of fault lines. Run reads the level sequence and the language
 * files first, then builds one engine world and loads, instantiates, checks and releases the
 * stages one after another in it. Problems are collected through a shared fail callback instead of
 * stopping the run, except for an unreadable sequence, without which there is nothing to check.
 */
#include "validate/ContentValidator.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "core/CoreComponents.h"
#include "core/StageComponents.h"
#include "decorations/DecorationComponents.h"
#include "levels/LevelSequence.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/Instantiate.h"
#include "platform/content/SharedAssets.h"
#include "platform/content/engine/EngineContent.h"
#include "platform/display/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/Application.h"
#include "validate/StageRules.h"

namespace rubout::validate {
namespace {

// The messages leave out the file name because the callers put it in front of the fault. Malformed
// JSON throws from parse, and that exception takes the same route.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot be read");
    return nlohmann::json::parse(in);
}

// Throws with the reason when the file is there but broken; none when it is absent.
TextIds ReadTextIds(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const nlohmann::json texts = ReadJson(file);
    if (!texts.is_object()) throw std::runtime_error("is not an object of texts");
    std::set<std::string> ids;
    for (const auto& [id, text] : texts.items()) ids.insert(id);
    return ids;
}

// Every language file of FOLDER but English, into TEXTS; a broken one is a fault of its own.
template <class Fail>
void ReadTranslations(const std::filesystem::path& folder, TaskTexts& texts, const Fail& fail) {
    // With the error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, so it means no translations and no fault.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".json" || file.stem() == "en") continue;
        const std::string where = "localization/" + file.filename().string();
        try {
            // The key is the bare language name: localization/de.json is stored under "de". A
            // broken file gets no entry, so it yields one fault here rather than a missing text
            // for every stage.
            if (TextIds ids = ReadTextIds(file)) texts.translations[file.stem().string()] = std::move(*ids);
        } catch (const std::exception& e) {
            fail(where, e.what());
        }
    }
}

// The engine a stage loads into, without a window or a GPU.
struct ContentWorld {
    // Members are built in declaration order, whatever the initialiser list says: graphics needs
    // the display's device, and the catalogue takes the registry and the shared assets. Moving
    // catalogue above them would hand it objects not yet constructed. Destruction runs the other
    // way round, so the catalogue goes first.
    explicit ContentWorld(const std::filesystem::path& contentDir)
        : display(platform::Display::OpenNull({540, 960})),
          graphics(display->GetDevice(), contentDir / "shaders"),
          catalogue({contentDir}, registry, shared) {
        platform::RegisterEngineContent(registry, catalogue);
        RegisterCoreComponents(registry);
        RegisterStageComponents(registry, application);
        RegisterDecorationComponents(registry);
        // Component types are registered before the catalogue starts, so they are known by the
        // time a template is loaded.
        catalogue.Initialize();
    }

    // Makes the asynchronous load synchronous: with no game loop running here, this loop has to
    // finish the background work and pump the catalogue itself until the handle is done. A failed
    // load also ends it, so the caller must ask Succeeded.
    platform::LoadHandle LoadNow(const std::string& address) {
        platform::LoadHandle handle = catalogue.LoadAsync(address);
        while (!handle.IsDone()) {
            catalogue.FinishBackgroundWork();
            catalogue.Pump();
        }
        return handle;
    }

    std::unique_ptr<platform::Display> display;
    platform::Graphics graphics;
    platform::Runtime runtime{true};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    platform::Application application;
    platform::ContentCatalogue catalogue;
};

}  // namespace

ValidationReport ContentValidator::Run() const {
    ValidationReport report;
    const auto fail = [&](std::string_view where, std::string_view what) {
        report.faults.push_back(fmt::format("{}: {}", where, what));
    };

    std::vector<std::string> addresses;
    try {
        const LevelSequence sequence = LevelSequence::FromJson(ReadJson(contentDir_ / SequenceFile), SequenceFile);
        // The set filters repeats while the vector keeps the order of play: a sequence of A, B, A
        // gives A, B.
        std::set<std::string> seen;
        for (const auto& level : sequence.levels)
            if (seen.insert(level->level).second) addresses.push_back(level->level);
    } catch (const std::exception& e) {
        fail(SequenceFile, e.what());
        return report;
    }
    TaskTexts texts;
    try {
        // After a broken English file the run goes on with no English ids, and the stages are
        // still checked against the other rules.
        texts.english = ReadTextIds(contentDir_ / EnglishTextsFile);
    } catch (const std::exception& e) {
        fail(EnglishTextsFile, e.what());
    }
    ReadTranslations(contentDir_ / TextsFolder, texts, fail);

    ContentWorld world(contentDir_);
    for (const std::string& address : addresses) {
        // Counted before loading, so a stage that fails to load is part of the total as well.
        ++report.stages;
        platform::LoadHandle handle = world.LoadNow(address);
        if (!handle.Succeeded()) {
            fail(address, fmt::format("the template does not load: {}", handle.Error()));
            continue;
        }
        // Faults already recorded for earlier roots stay in the report when a later step throws.
        try {
            for (const auto& root : platform::InstantiateDetached(handle.Asset()))
                for (const StageFault& fault : CheckStage(*root, texts))
                    fail(address, fmt::format("object '{}': {}", fault.object, fault.rule));
        } catch (const std::exception& e) {
            fail(address, fmt::format("the template cannot be built: {}", e.what()));
        }
        world.catalogue.Release(handle);
    }
    return report;
}

}  // namespace rubout::validate
