/*
 * Turns text or a file into a JsonParse, mapping each exception of the library to a short phrase.
 * ReadJsonFile reads the bytes first and hands them to ParseJson only when that worked.
 */
#include "platform/base/JsonText.h"

#include <fmt/format.h>

namespace platform {
namespace {

// Thrown from the parser's callback to stop at the first level too deep.
struct TooDeep {};

}  // namespace

JsonParse ParseJson(std::string_view text) {
    JsonParse parsed;
    // The outermost object or array arrives with depth 0, so 128 nested levels have depths 0 to
    // 127 and the 129th throws. Returning true keeps the parsed value.
    const auto boundDepth = [](int depth, nlohmann::json::parse_event_t event, const nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= MaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    // The general json exception must stay last, since it is the base of the two before it and
    // would catch them.
    try {
        parsed.document = nlohmann::json::parse(text.begin(), text.end(), boundDepth);
    } catch (const TooDeep&) {
        parsed.error = fmt::format("nests deeper than {} levels", MaxJsonDepth);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message quotes the text it choked on.
        parsed.error = fmt::format("is not valid JSON (at byte {})", error.byte);
    } catch (const nlohmann::json::out_of_range&) {
        parsed.error = "holds a number beyond the range of a double";
    } catch (const nlohmann::json::exception& error) {
        parsed.error = fmt::format("cannot be parsed (JSON error {})", error.id);
    }
    if (!parsed.Ok()) parsed.document = nullptr;
    return parsed;
}

JsonParse ReadJsonFile(const std::filesystem::path& file, ReadLimits limits) {
    FileRead read = ReadRegularFile(file, limits);
    // A failed read keeps its own wording and the missing flag.
    if (!read.Ok()) return {nullptr, std::move(read.error), read.missing};
    return ParseJson(read.bytes);
}

}  // namespace platform
