// LevelSequence: the levels in playing order.
//
// The serialized sequence ships as content/levels/sequence.json:
//   {"levels": ["stages/Stage01", "stages/Stage02"]}
// An address that occurs twice is one LevelObject standing at two places.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "levels/LevelObject.h"

namespace rubout {

class LevelSequenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelSequence {
    std::vector<std::shared_ptr<const LevelObject>> levels;

    // Throws LevelSequenceError, naming ORIGIN, when the document is not
    // {"levels": [address, ...]} with at least one address.
    static LevelSequence FromJson(const nlohmann::json& document, std::string_view origin);
};

}  // namespace rubout
