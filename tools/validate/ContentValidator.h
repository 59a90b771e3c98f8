// ContentValidator: loads every stage of a content folder's level sequence
// the way the game does (the real catalogue, the real component registry,
// the null render device, so sprites, textures and pixel sizes are real) and
// checks each against StageRules.
//
//   ContentValidator validator(contentDir);
//   for (const std::string& line : validator.Run().faults) std::puts(line.c_str());
//
// A fault reads "stages/Stage03: object 'Stage03/Cloud': <rule>". A stage that
// does not load (a missing sprite, a broken reference) is one fault with the
// catalogue's reason. Each address is checked once, however often the
// sequence names it.
//
// Depends on: StageRules, LevelSequence, the engine's content, display and
// graphics modules, the game's stage components.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rubout::validate {

struct ValidationReport {
    std::vector<std::string> faults;
    // Distinct stages checked.
    int stages = 0;
};

class ContentValidator {
public:
    explicit ContentValidator(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

    ValidationReport Run() const;

    static constexpr const char* SequenceFile = "levels/sequence.json";
    static constexpr const char* EnglishTextsFile = "localization/en.json";
    static constexpr const char* TextsFolder = "localization";

private:
    std::filesystem::path contentDir_;
};

}  // namespace rubout::validate
