/*
 * Connects video files and the player component to the content system. A file's bytes become a
 * VideoClip held as an untyped pointer, the loader casts it back, and the component reader hands
 * the clip to a VideoPlayer.
 */
#include "platform/video/VideoContent.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/ContentReader.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

void RegisterVideoComponents(ComponentRegistry& registry) {
    registry.Register<VideoPlayer>("VideoPlayer",
                                   [](VideoPlayer& player, const nlohmann::json& fields, ContentReader& in) {
                                       player.clip = in.Asset<VideoClip>(fields, "clip");
                                       in.ObjectRef(fields, "targetImage", player.targetImage);
                                       in.Read(fields, "isLooping", player.isLooping);
                                   });
}

void RegisterVideoContent(ComponentRegistry& registry, ContentCatalogue& catalogue) {
    // Copies the bytes, so the clip owns its data and does not depend on the span. The loader's
    // cast below relies on this decoder having produced a VideoClip.
    catalogue.RegisterFileDecoder(".ogv", [](std::span<const std::uint8_t> bytes, const std::string& path) {
        return std::static_pointer_cast<void>(
            std::make_shared<VideoClip>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), path));
    });
    catalogue.RegisterLoader<VideoClip>(
        [](AssetContext& context) { return std::static_pointer_cast<VideoClip>(context.Data().Decoded()); });
    RegisterVideoComponents(registry);
}

}  // namespace platform
