/*
 * Cuts a language code down to its lower-case primary part and looks that up in a fixed table.
 */
#include "core/LanguageSlot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace rubout {

int LanguageSlot(std::string_view languageCode) {
    static constexpr std::array<std::pair<std::string_view, int>, 9> slots{{
        {"ru", 1}, {"de", 2}, {"fr", 3}, {"es", 4}, {"it", 5}, {"pt", 6}, {"ja", 7}, {"zh", 8}, {"ko", 9},
    }};
    // Without a separator find_first_of gives npos and substr keeps the whole code. "PT-br"
    // becomes "PT", then "pt", slot 6.
    std::string primary(languageCode.substr(0, languageCode.find_first_of("-_")));
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [code, slot] : slots)
        if (primary == code) return slot;
    return 0;
}

}  // namespace rubout
