/*
 * Turns a JSON level list into shared level objects in playing order. The document's shape is
 * checked before its entries are read, and a bad entry throws, so a caller gets the whole list or
 * nothing.
 */
#include "levels/LevelSequence.h"

#include <fmt/format.h>
#include <map>
#include <string>

namespace rubout {

LevelSequence LevelSequence::FromJson(const nlohmann::json& document, std::string_view origin) {
    const auto fail = [origin](std::string_view why) {
        throw LevelSequenceError(fmt::format("level sequence {}: {}", origin, why));
    };
    if (!document.is_object() || !document.contains("levels") || !document["levels"].is_array()) {
        fail("expected an object with a list \"levels\"");
    }
    const nlohmann::json& addresses = document["levels"];
    // At least one level: out-of-range numbers of the remote order fall back to the last one.
    if (addresses.empty()) fail("\"levels\" is empty");

    LevelSequence sequence;
    std::map<std::string, std::shared_ptr<const LevelObject>, std::less<>> byAddress;
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        const nlohmann::json& address = addresses[index];
        if (!address.is_string() || address.get_ref<const std::string&>().empty()) {
            fail(fmt::format("entry {} is not a stage address", index));
        }
        // Indexing the map inserts a null pointer for a new address, so null marks a first
        // occurrence. The list A, B, A makes two objects for three places.
        auto& level = byAddress[address.get<std::string>()];
        if (!level) level = std::make_shared<const LevelObject>(LevelObject{address.get<std::string>()});
        sequence.levels.push_back(level);
    }
    return sequence;
}

}  // namespace rubout
