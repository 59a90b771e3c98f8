/*
 * Reads one content file whole and stores it as one alternative of a variant, chosen by the file's
 * extension. The accessors hand that alternative out, or throw ContentError naming the path when
 * the file holds another kind. Unreadable files, broken JSON and exceptions from a registered
 * decoder also leave Read as ContentError. An image can be taken once; from then on the image
 * accessors refuse.
 */
#include "platform/content/AssetData.h"

#include <fmt/format.h>

#include "platform/base/JsonText.h"
#include "platform/content/ContentError.h"

namespace platform {
namespace {

// Descends through arrays and objects but looks at values only: {"a": "x", "b": ["y", 1]} adds "x"
// and "y", while the keys and the number are passed over.
void CollectFrom(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        out.push_back(j.get<std::string>());
    } else if (j.is_structured()) {
        for (const nlohmann::json& item : j) CollectFrom(item, out);
    }
}

// Sounds are the largest files we ship, well under this.
constexpr std::size_t MaxContentFileBytes = 64u << 20;

}  // namespace

AssetData AssetData::Read(std::string path, const std::filesystem::path& file, const FileDecoders& decoders,
                          const DecodeOptions& image, ArtKeeping keeping) {
    // On the worker a pipe may be waited for: no frame waits with it.
    const FileRead read = ReadRegularFile(file, {.maxBytes = MaxContentFileBytes, .waitForPipes = true});
    if (!read.Ok()) throw ContentError(fmt::format("{}: the file {}", path, read.error));
    // A view into read.bytes, which ends with this call, so a decoder must not hold on to the
    // span.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.bytes.data()),
                                              read.bytes.size());

    AssetData data;
    data.file_ = file;
    const std::string extension = file.extension().string();
    // The comparison is case-sensitive: ".PNG" misses the image branch and goes to a registered
    // decoder or stays raw bytes. The built-in kinds come first, so a decoder registered for
    // ".json" is not consulted.
    if (extension == ".json") {
        JsonParse parsed = ParseJson(read.bytes);
        if (!parsed.Ok()) throw ContentError(fmt::format("{}: broken JSON: the file {}", path, parsed.error));
        data.content_ = std::move(parsed.document);
    } else if (extension == ".png" || extension == ".svg") {
        data.keeping_ = keeping;
        try {
            // WhileDrawn and Always decode alike here; the difference is only recorded in keeping_
            // for later users.
            if (keeping == ArtKeeping::WhenDrawn)
                data.content_ = ImageDecoder::AuthoredSize(bytes, path);
            else
                data.content_ = ImageDecoder::DecodeBytes(bytes, path, image);
        } catch (const ImageError& e) {
            throw ContentError(e.what());
        }
    } else if (const auto decoder = decoders.find(extension); decoder != decoders.end()) {
        try {
            data.content_ = decoder->second(bytes, path);
        } catch (const std::exception& e) {
            throw ContentError(fmt::format("{}: {}", path, e.what()));
        }
    } else {
        data.content_ = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    // Moved last, because the decoders and error messages above still use path.
    data.path_ = std::move(path);
    return data;
}

const nlohmann::json& AssetData::Json() const {
    if (const auto* json = std::get_if<nlohmann::json>(&content_)) return *json;
    throw ContentError(path_ + " is not a JSON file");
}

const DecodedImage& AssetData::Image() const {
    // Tested before the variant: TakeImage leaves raw bytes there, which would otherwise be
    // reported as not being an image.
    if (imageTaken_) throw ContentError(path_ + ": the decoded image is already uploaded");
    if (const auto* image = std::get_if<DecodedImage>(&content_)) return *image;
    throw ContentError(path_ + " is not an image (.png or .svg)");
}

DecodedImage AssetData::TakeImage() {
    Image();  // throws for other files and for an image already taken
    DecodedImage image = std::move(std::get<DecodedImage>(content_));
    imageTaken_ = true;
    // A moved-from DecodedImage would still be the active alternative; replacing it makes IsImage
    // false.
    content_ = std::vector<std::uint8_t>{};
    return image;
}

ImageDecoder::PixelSize AssetData::UndecodedImageSize() const {
    if (const auto* size = std::get_if<ImageDecoder::PixelSize>(&content_)) return *size;
    throw ContentError(path_ + " is not an image waiting to be decoded");
}

const std::vector<std::uint8_t>& AssetData::Bytes() const {
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&content_)) return *bytes;
    throw ContentError(path_ + " is decoded at load; its raw bytes are not kept");
}

const std::shared_ptr<void>& AssetData::Decoded() const {
    if (const auto* decoded = std::get_if<std::shared_ptr<void>>(&content_)) return *decoded;
    throw ContentError(path_ + " has no decoder for its kind of file");
}

void AssetData::CollectStrings(std::vector<std::string>& out) const {
    // Appends to out, and adds nothing for a file that is not JSON.
    if (const auto* json = std::get_if<nlohmann::json>(&content_)) CollectFrom(*json, out);
}

}  // namespace platform
