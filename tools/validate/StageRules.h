// StageRules: every rule a stage must follow, checked on a stage built from
// its template (detached, nothing run), so the validator can name each fault.
//
// The rules the level manager relies on (StageConventions: a StageComponent
// on the root, something to erase, child 0 and never exactly three children),
// and the content conventions the erasing game relies on:
//   - disableWhenErased set and a direct child of the root;
//   - erasable sprites with their pivot at the centre, 100 pixels per unit and
//     a rectangle starting at the texture's origin (the masks sample the
//     texture from there);
//   - LevelWithLocalizeText with ten entries in each array, every entry set,
//     every per-language object erasable by the same rules, and only on a
//     stage whose hasAdditionalOptions is on (else it never runs);
//   - a localizeID that the English texts know, and a text for it in every
//     other language file (a missing translation names the stage, the id and
//     the language);
//   - the decorations' own rules (DecorationRules);
//   - a background (the root's child named Background) that covers the
//     bleed around the design band (ScreenBand).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/StageConventions.h"
#include "platform/runtime/SceneObject.h"

namespace rubout::validate {

// The identifiers of content/localization/en.json; none when the file is missing.
using TextIds = std::optional<std::set<std::string>>;

struct TaskTexts {
    TextIds english;
    // Language code ("ja", "zh-Hans") -> the identifiers of its file.
    std::map<std::string, std::set<std::string>> translations;
};

std::vector<StageFault> CheckStage(const platform::SceneObject& root, const TaskTexts& texts);

}  // namespace rubout::validate
