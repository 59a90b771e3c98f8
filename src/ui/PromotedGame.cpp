/*
 * Turns the promotion settings into either a store address or a problem text, filling exactly one
 * of the two.
 */
#include "ui/PromotedGame.h"

#include "ui/GooglePlayLink.h"

namespace rubout {

PromotedGame PromotedGame::FromJson(const nlohmann::json& settings) {
    const auto id = settings.is_object() ? settings.find("promotedApplicationId") : settings.end();
    // The object test comes first, so id is dereferenced only when it points at a real member.
    if (!settings.is_object() || id == settings.end() || !id->is_string())
        return {{}, "\"promotedApplicationId\" must be a string"};
    std::optional<std::string> address = GooglePlayLink::For(id->get<std::string>());
    if (!address) return {{}, "\"promotedApplicationId\" is not an application id (such as com.example.game)"};
    return {std::move(*address), {}};
}

}  // namespace rubout
