// Texture: a shared image asset on the render device.
//
// Made from decoded art (FromImage) or read back from a render target into
// a new, processor-readable texture (ReadFrom), which is how the game gets
// at the pixels of a sprite it cannot read directly. Readable textures keep
// their pixels and answer GetPixels. The device texture is freed with the
// last shared_ptr. RenderTarget is a Texture too, so materials take either.
//
// Art may be rasterised smaller than authored (the screen draws it smaller):
// Width and Height are the device texture's pixels, AuthoredWidth and
// AuthoredHeight the pixels sprites are laid out in, so a sprite keeps its
// world size and its texture coordinates whatever the art was decoded at.
//
// Art that is rarely on screen is on demand (OnDemand, or SetSupply on a
// texture made from art): it may be on the device or not, and Id() puts it
// there, taking the pixels from its TextureSupply, so whoever draws it never
// draws a texture without its art. Evict lets the pixels go again; the
// supply asks UsedSinceLastAsked to learn which are still drawn.
// Depends on Graphics (for the device), TextureSupply and image/ImageDecoder.h.
#pragma once

#include "platform/image/ImageDecoder.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class RenderTarget;
class TextureSupply;

class Texture {
public:
    // SOURCE_FILE is the art file IMAGE was decoded from, for those who must
    // read the art again at another size.
    static std::shared_ptr<Texture> FromImage(const DecodedImage& image, TextureFilter filter = TextureFilter::Linear,
                                              std::string name = {}, std::filesystem::path sourceFile = {});
    // Art of AUTHORED size, not on the device until first drawn; SUPPLY
    // decodes SOURCE_FILE for it at the PIXELS size.
    static std::shared_ptr<Texture> OnDemand(ImageDecoder::PixelSize authored, ImageDecoder::PixelSize pixels,
                                             std::string name, std::filesystem::path sourceFile,
                                             std::shared_ptr<TextureSupply> supply);
    // A texture the game fills itself (PIXELS as the device takes them, top
    // row first; empty starts zeroed) and may rewrite with Update.
    static std::shared_ptr<Texture> Create(const TextureDesc& desc, std::span<const std::uint8_t> pixels,
                                           std::string name = {});
    void Update(std::span<const std::uint8_t> pixels);
    // The same art rasterised at another size (the screen changed): IMAGE
    // replaces the device texture; the authored size, and so every sprite
    // of it, stays. Throws std::invalid_argument when IMAGE is of other art
    // (another authored size).
    void Replace(const DecodedImage& image);
    // RECT of SOURCE (pixels, bottom-left origin) as a new readable RGBA8 texture.
    static std::shared_ptr<Texture> ReadFrom(RenderTarget& source, PixelRect rect);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The device texture; an on-demand texture that is not on the device is
    // put there first (so this may wait for a decode).
    TextureId Id() const;
    // On demand: SUPPLY gives the pixels again once they are evicted.
    void SetSupply(std::shared_ptr<TextureSupply> supply) { supply_ = std::move(supply); }
    bool IsOnDevice() const { return static_cast<bool>(id_); }
    // Asks the supply for the pixels ahead of the first draw (nothing when on the device).
    void Prefetch() const;
    // An on-demand texture's device copy goes; the next Id() brings it back.
    void Evict();
    // Whether Id() was asked for since the last call.
    bool UsedSinceLastAsked() const { return std::exchange(used_, false); }
    int Width() const { return desc_.width; }
    int Height() const { return desc_.height; }
    PixelSize Size() const { return {desc_.width, desc_.height}; }
    int AuthoredWidth() const { return authoredWidth_; }
    int AuthoredHeight() const { return authoredHeight_; }
    // The alpha of the authored-size raster at the pixels the decoder was
    // asked to probe (empty for other textures).
    const AlphaProbe& Probe() const { return probe_; }
    const std::filesystem::path& SourceFile() const { return sourceFile_; }
    const TextureDesc& Desc() const { return desc_; }
    const std::string& Name() const { return name_; }
    // Made from art without a single pixel of transparency.
    bool IsOpaque() const { return opaque_; }

    bool IsReadable() const { return !pixels_.empty(); }
    // Row-major from the bottom row, like texture coordinates; channels 0-1.
    // Throws std::logic_error when the texture is not readable.
    std::vector<Color> GetPixels() const;

protected:
    Texture(TextureId id, TextureDesc desc, std::string name, bool ownsDeviceTexture);
    // True while the Graphics that made this asset is still the current one.
    bool DeviceStillOurs() const;

private:
    // Puts an evicted or never-decoded on-demand texture on the device.
    void Upload() const;

    mutable TextureId id_;
    mutable TextureDesc desc_;
    mutable bool used_ = false;
    std::shared_ptr<TextureSupply> supply_;
    std::string name_;
    bool ownsDeviceTexture_;
    std::uint64_t graphicsSerial_;
    std::vector<std::uint8_t> pixels_;  // RGBA8, top row first; readable textures only
    mutable bool opaque_ = false;
    int authoredWidth_, authoredHeight_;
    AlphaProbe probe_;
    std::filesystem::path sourceFile_;
};

}  // namespace platform
