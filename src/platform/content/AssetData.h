// AssetData: the contents of one content file, read off the main thread.
//
// The worker reads each file a load needs and leaves it ready for the main
// thread's finishing step: JSON parsed (.json), images decoded to RGBA8
// (.png, .svg), anything else (audio, fonts) as raw bytes. The loader of an
// asset type then turns it into the asset (uploading a texture, opening a
// sound) on the main thread.
//
// Depends on: image/ImageDecoder, nlohmann-json, ContentError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/image/ImageDecoder.h"

namespace platform {

class AssetData {
public:
    // Reads FILE as the content at PATH. Throws ContentError naming PATH.
    static AssetData Read(std::string path, const std::filesystem::path& file);

    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }

    bool IsJson() const { return std::holds_alternative<nlohmann::json>(content_); }
    bool IsImage() const { return std::holds_alternative<DecodedImage>(content_); }
    // Each throws ContentError when the file is of another kind.
    const nlohmann::json& Json() const;
    const DecodedImage& Image() const;
    const std::vector<std::uint8_t>& Bytes() const;

    // Every string value of a JSON document, where its references hide.
    void CollectStrings(std::vector<std::string>& out) const;

private:
    std::string path_;
    std::filesystem::path file_;
    std::variant<std::vector<std::uint8_t>, nlohmann::json, DecodedImage> content_;
};

}  // namespace platform
