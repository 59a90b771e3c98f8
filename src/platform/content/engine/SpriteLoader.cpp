/*
 * Registers two ways of making a sprite with the catalogue. A plain path wraps the whole texture
 * found under that same path; an inline JSON description goes through Describe, which fetches the
 * texture first because the default rect comes from its size.
 */
#include "platform/content/engine/SpriteLoader.h"

#include "platform/content/ContentCatalogue.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

namespace platform {
namespace {

constexpr float ArtPixelsPerUnit = 100;

// An absent part leaves value untouched, so the caller must set the default beforehand. A
// malformed one is rethrown with its name in front, as in "sprite pivot: ...".
template <class T>
void ReadPart(const nlohmann::json& description, const char* part, T& value) {
    const nlohmann::json* found = ContentReader::Find(description, part);
    if (!found) return;
    try {
        ReadValue(*found, value);
    } catch (const ContentValueError& e) {
        throw ContentError(std::string("sprite ") + part + ": " + e.what());
    }
}

std::shared_ptr<Sprite> Describe(const nlohmann::json& description, AssetProvider& assets) {
    const nlohmann::json* texturePath = ContentReader::Find(description, "texture");
    if (!texturePath || !texturePath->is_string()) throw ContentError("a sprite description needs a \"texture\" path");
    const std::string& path = texturePath->get_ref<const std::string&>();
    // The cast is unchecked and relies on the type requested from Provide.
    auto texture = std::static_pointer_cast<Texture>(assets.Provide(path, typeid(Texture)));
    // A texture authored at 200x100 starts with the rect 0, 0, 200, 100.
    Rect rect{0, 0, static_cast<float>(texture->AuthoredWidth()), static_cast<float>(texture->AuthoredHeight())};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = ArtPixelsPerUnit;
    ReadPart(description, "rect", rect);
    ReadPart(description, "pivot", pivot);
    ReadPart(description, "pixelsPerUnit", pixelsPerUnit);
    if (pixelsPerUnit <= 0) throw ContentError("sprite pixelsPerUnit must be positive");
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, path);
}

}  // namespace

void RegisterSpriteLoader(ContentCatalogue& catalogue) {
    catalogue.RegisterLoader<Sprite>([](AssetContext& context) {
        return Sprite::Whole(context.Dependency<Texture>(context.Path()), ArtPixelsPerUnit, context.Path());
    });
    catalogue.RegisterInlineLoader<Sprite>(Describe);
}

}  // namespace platform
