// AssetData: the contents of one content file, read off the main thread.
//
// The worker reads each file a load needs and leaves it ready for the main
// thread's finishing step: JSON parsed (.json), images decoded to RGBA8
// (.png, .svg), files with a registered decoder decoded by it (sounds),
// anything else as raw bytes. The loader of an asset type then turns it into
// the asset (uploading a texture) on the main thread.
//
// Depends on: image/ImageDecoder, nlohmann-json, ContentError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/image/ImageDecoder.h"

namespace platform {

// Turns a file's bytes into something on the worker (a decoded sound); may
// return null when the file is of no use on this device.
using FileDecoder = std::function<std::shared_ptr<void>(std::span<const std::uint8_t> bytes, const std::string& path)>;
using FileDecoders = std::map<std::string, FileDecoder>;  // by extension, ".ogg"

// What a load does with an art file. Scene art is decoded and kept as long
// as its template; interface art is decoded too but may leave the device
// while nothing draws it (OnDemandArt); interface art that nothing shows
// when its template is built is not decoded at all, only its size read,
// until it is first drawn.
enum class ArtKeeping { WhenDrawn, WhileDrawn, Always };

// ART_PATH -> what to do with it, for the art a document names; when
// several documents of a load name one file, the strongest keeping wins.
using ArtKeepings = std::map<std::string, ArtKeeping>;

// How a load decodes its art. SVGs rasterise at SVG_SCALE of their authored
// size (the share the screen draws them at). Art that FIND_PROBED_ART names
// in a JSON file read before it (a stage names the art of its objects to
// erase) has the alpha of PROBE_PIXELS kept from its authored-size raster.
// KEEP_ART says what becomes of the art a JSON file names (absent: Always).
// The decodes of every load count their pixels against BUDGET, when given.
struct ArtDecoding {
    float svgScale = 1;
    std::function<void(const nlohmann::json& document, ArtKeepings& keepings)> keepArt = {};
    std::function<void(const nlohmann::json& document, std::vector<std::string>& artPaths)> findProbedArt = {};
    std::function<std::vector<std::size_t>(int width, int height)> probePixels = {};
    DecodeBudget* budget = nullptr;
};

class AssetData {
public:
    // Reads FILE as the content at PATH. Throws ContentError naming PATH.
    // Images are decoded with IMAGE's options, or only measured when KEEPING
    // is WhenDrawn.
    static AssetData Read(std::string path, const std::filesystem::path& file, const FileDecoders& decoders = {},
                          const DecodeOptions& image = {}, ArtKeeping keeping = ArtKeeping::Always);

    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }

    bool IsJson() const { return std::holds_alternative<nlohmann::json>(content_); }
    bool IsImage() const { return std::holds_alternative<DecodedImage>(content_); }
    bool IsDecoded() const { return std::holds_alternative<std::shared_ptr<void>>(content_); }
    // An image whose decoding waits for its first draw: only its authored size is known.
    bool IsUndecodedImage() const { return std::holds_alternative<ImageDecoder::PixelSize>(content_); }
    ImageDecoder::PixelSize UndecodedImageSize() const;
    ArtKeeping Keeping() const { return keeping_; }
    // Each throws ContentError when the file is of another kind.
    const nlohmann::json& Json() const;
    const DecodedImage& Image() const;
    // The decoded image, moved out so that its pixels go as soon as they are
    // uploaded; Image and TakeImage fail after.
    DecodedImage TakeImage();
    const std::vector<std::uint8_t>& Bytes() const;
    // What the extension's FileDecoder made (possibly null).
    const std::shared_ptr<void>& Decoded() const;

    // Every string value of a JSON document, where its references hide.
    void CollectStrings(std::vector<std::string>& out) const;

private:
    std::string path_;
    std::filesystem::path file_;
    std::variant<std::vector<std::uint8_t>, nlohmann::json, DecodedImage, std::shared_ptr<void>,
                 ImageDecoder::PixelSize>
        content_;
    bool imageTaken_ = false;
    ArtKeeping keeping_ = ArtKeeping::Always;
};

}  // namespace platform
