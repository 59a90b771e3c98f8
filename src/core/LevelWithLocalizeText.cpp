/*
 * Swaps the device language's objects into the stage before it is copied. The language becomes a
 * slot, the slot picks one entry from each of the two arrays, and a missing entry is thrown as a
 * StageContentError naming the array and the language.
 */
#include "core/LevelWithLocalizeText.h"

#include <fmt/format.h>

#include "core/LanguageSlot.h"
#include "core/StageConventions.h"

namespace rubout {
namespace {

// The entry at SLOT, or a fault naming the array and the language.
template <class T>
T& EntryAt(const std::vector<platform::Handle<T>>& entries, int slot, const char* field,
           const platform::SceneObject& root, const std::string& language) {
    // An array that is too short and an entry that is empty end in the same fault. "zh-Hans" is
    // slot 8, so an array of eight entries, 0 to 7, throws.
    const auto index = static_cast<std::size_t>(slot);
    T* entry = index < entries.size() ? entries[index].Get() : nullptr;
    if (!entry)
        throw StageContentError({root.Path(), fmt::format("{} has no entry at slot {} (language \"{}\")", field,
                                                          slot, language)});
    return *entry;
}

}  // namespace

void LevelWithLocalizeText::DoAdditionalActions() {
    const platform::SceneObject& root = GetObject();
    _systemLanguage = application ? application->SystemLanguage() : std::string("en");
    stageComponent = root.GetComponent<StageComponent>();
    if (!stageComponent) throw StageContentError({root.Path(), "LevelWithLocalizeText needs a StageComponent beside it"});
    StageComponent& stage = *stageComponent;
    if (stage.arrayOfErasingObjects.empty())
        throw StageContentError({root.Path(), "arrayOfErasingObjects is empty: no element 0 for the language's object"});

    // Both entries are looked up before the stage is touched, so a fault in either leaves its
    // references as they were.
    const int slot = LanguageSlot(_systemLanguage);
    platform::SpriteRenderer& erasing = EntryAt(erasingObjPerLanguage, slot, "erasingObjPerLanguage", root, _systemLanguage);
    platform::SceneObject& decoys = EntryAt(nonPlayObjPerLanguage, slot, "nonPlayObjPerLanguage", root, _systemLanguage);

    // Only element 0 depends on the language; further erasable objects stay as authored.
    stage.arrayOfErasingObjects[0] = erasing;
    stage.nonPlayableErasingObjects = decoys;
    erasing.SetEnabled(true);
    decoys.SetActive(true);
}

}  // namespace rubout
