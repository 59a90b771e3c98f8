/*
 * Parses the style file into a map of styles, then points the slot table and the default at
 * entries of that map. Load works in a fixed order, materials, styles, slots, default, because
 * later stages look up names gathered by earlier ones. The slots and the default are raw pointers
 * into the map; its nodes do not move, so they hold as long as no entry is erased. An exception
 * during parsing empties all three together.
 */
#include "ui/LocalizationStyles.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/ui_content/UiComponents.h"

namespace rubout {
namespace {

using Json = nlohmann::json;

// Throws instead of returning null, so a missing key ends up in Load's catch. A value that is not
// an object is reported the same way, because find then yields end().
const Json& Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) throw std::runtime_error(std::string("no \"") + key + "\"");
    return *found;
}

// An unknown name costs only the slot that used it: it is logged and becomes null, and the other
// slots still load.
const LocalizationStyleConfig* Named(const std::map<std::string, LocalizationStyleConfig>& styles,
                                     const std::string& name) {
    const auto found = styles.find(name);
    if (found == styles.end()) platform::Log::Error("{}: no style named \"{}\"", LocalizationStyles::File, name);
    return found == styles.end() ? nullptr : &found->second;
}

}  // namespace

void LocalizationStyles::Load(const std::filesystem::path& contentRoot, platform::FontLibrary& fonts) {
    std::ifstream in(contentRoot / File);
    if (!in) {
        platform::Log::Error("{} cannot be read; labels keep their own look", File);
        return;
    }
    try {
        const Json document = Json::parse(in);
        std::map<std::string, platform::FontMaterial> materials;
        for (const auto& [name, material] : Member(document, "materials").items())
            platform::ReadValue(material, materials[name]);
        // Returns a copy, since the materials map lives only as long as Load. An unknown material
        // throws and so discards the whole file, whereas an unknown font drops one style.
        const auto material = [&materials](const Json& style, const char* key) {
            const std::string name = Member(style, key).get<std::string>();
            const auto found = materials.find(name);
            if (found == materials.end()) throw std::runtime_error("no material named \"" + name + "\"");
            return found->second;
        };
        for (const auto& [name, style] : Member(document, "styles").items()) {
            auto font = fonts.Get(Member(style, "fontAsset").get<std::string>());
            if (!font) {
                platform::Log::Error("{}: style \"{}\" names an unknown font; it is left out", File, name);
                continue;
            }
            styles_[name] = {std::move(font), material(style, "headerMat"), material(style, "descMat")};
        }
        const auto slots = Member(document, "slots").get<std::vector<std::string>>();
        // Bounded by both lengths: a short list leaves the remaining slots null, and surplus names
        // are ignored.
        for (std::size_t slot = 0; slot < slots.size() && slot < slots_.size(); ++slot)
            slots_[slot] = Named(styles_, slots[slot]);
        default_ = Named(styles_, Member(document, "default").get<std::string>());
    } catch (const std::exception& e) {
        platform::Log::Error("{} is broken: {}; labels keep their own look", File, e.what());
        styles_.clear();
        // The slots and the default point into styles_, so they must be reset along with it or
        // they would dangle.
        slots_ = {};
        default_ = nullptr;
    }
}

const LocalizationStyleConfig* LocalizationStyles::ForSlot(int slot) const {
    // The range test comes before the cast, because a negative slot would turn into a huge index.
    return slot >= 0 && slot < LanguageSlotCount ? slots_[static_cast<std::size_t>(slot)] : nullptr;
}

}  // namespace rubout
