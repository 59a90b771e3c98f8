// JsonText: parses JSON from outside the game without letting it crash,
// hang or speak for itself in the log.
//
// Every reader of an outside document (settings, the SDK settings file, the
// remote configuration and its remembered copy, texts, stages, prefabs,
// scenes, the level sequence) comes through here, so every one of them gets
// the same guarantees:
//   - no exception escapes: broken syntax, a number beyond a double (1e400)
//     and anything else the JSON library throws become an error value;
//   - nesting is bounded (MaxJsonDepth) while parsing, before anything walks
//     the document: serialising, merging or copying a document nested tens of
//     thousands deep recurses that deep and overflows the stack;
//   - error texts name the problem and a byte offset, never the text itself,
//     which may hold a secret or megabytes of garbage.
//
//   const JsonParse parsed = ReadJsonFile(path);
//   if (!parsed.Ok()) Log::Error("stage {} {}", path.string(), parsed.error);
//
// Depends on: FileRead, nlohmann-json.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/base/FileRead.h"

namespace platform {

// Our deepest shipped document nests 15 levels.
inline constexpr int MaxJsonDepth = 128;

struct JsonParse {
    nlohmann::json document;
    // Empty when DOCUMENT holds the parsed text; else a phrase such as
    // "is not valid JSON (at byte 12)", to follow the document's name.
    std::string error;
    // Set, together with an error, when the file does not exist.
    bool missing = false;

    bool Ok() const { return error.empty(); }
};

JsonParse ParseJson(std::string_view text);
JsonParse ReadJsonFile(const std::filesystem::path& file, ReadLimits limits = {});

}  // namespace platform
