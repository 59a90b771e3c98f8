/*
 * Keeps decoded art, rewritable pixels and render-target readbacks as device textures, each tied
 * to the Graphics that was current when it was constructed. FromImage, Create and ReadFrom make
 * the device texture first and wrap it; OnDemand wraps an empty id, which Id() fills through
 * Upload and Evict empties again. Whether the id is set is the state these paths share. Replace,
 * Update, Evict, Upload and the destructor check DeviceStillOurs before they touch the device, so
 * a texture may outlive its Graphics.
 */
#include "platform/graphics/Texture.h"

#include "platform/base/Log.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/TextureSupply.h"

#include <stdexcept>

namespace platform {

// Needs a live Graphics, whose serial it records. The authored size starts as the device size;
// FromImage and OnDemand overwrite it with the art's own.
Texture::Texture(TextureId id, TextureDesc desc, std::string name, bool ownsDeviceTexture)
    : id_(id),
      desc_(desc),
      name_(std::move(name)),
      ownsDeviceTexture_(ownsDeviceTexture),
      graphicsSerial_(Graphics::Get().Serial()),
      authoredWidth_(desc.width),
      authoredHeight_(desc.height) {}

Texture::~Texture() {
    if (supply_) supply_->Forget(*this);
    // A texture that does not own its device texture leaves it to the owner, and an on-demand one
    // that is not on the device has no id to free.
    if (ownsDeviceTexture_ && id_ && DeviceStillOurs()) Graphics::Get().Device().DestroyTexture(id_);
}

std::shared_ptr<Texture> Texture::OnDemand(ImageDecoder::PixelSize authored, ImageDecoder::PixelSize pixels,
                                           std::string name, std::filesystem::path sourceFile,
                                           std::shared_ptr<TextureSupply> supply) {
    const TextureDesc desc{pixels.width, pixels.height, TextureFormat::RGBA8, TextureFilter::Linear};
    // The empty id means not on the device yet; ownership is true all the same, because Upload
    // will create the device texture later.
    std::shared_ptr<Texture> texture(new Texture(TextureId{}, desc, std::move(name), true));
    texture->authoredWidth_ = authored.width;
    texture->authoredHeight_ = authored.height;
    texture->sourceFile_ = std::move(sourceFile);
    texture->supply_ = std::move(supply);
    return texture;
}

TextureId Texture::Id() const {
    // Set even when the texture is already on the device, so UsedSinceLastAsked reports repeated
    // draws and not just uploads.
    used_ = true;
    if (!id_ && supply_) Upload();
    return id_;
}

void Texture::Upload() const {
    if (!DeviceStillOurs()) return;
    DecodedImage image;
    try {
        image = supply_->Pixels(*this);
        // Sprites are laid out in authored pixels, so art of another size is refused here; the
        // throw lands in the catch below.
        if (image.AuthoredWidth() != authoredWidth_ || image.AuthoredHeight() != authoredHeight_)
            throw std::invalid_argument("the file now holds art of another size");
    } catch (const std::exception& e) {
        // Drawn as nothing rather than as whatever texture 0 is.
        Log::Error("{} draws as nothing: {}", name_, e.what());
        image = DecodedImage{.width = 1, .height = 1, .rgba = {0, 0, 0, 0}};
    }
    // After a failure this is 1 x 1. The id set below also ends the attempts: Id() uploads again
    // only once Evict has cleared it.
    desc_.width = image.width;
    desc_.height = image.height;
    opaque_ = image.opaque;
    id_ = Graphics::Get().Device().CreateTexture(desc_, image.rgba, image.rows);
}

void Texture::Prefetch() const {
    if (!id_ && supply_) supply_->Prefetch(*this);
}

void Texture::Evict() {
    // Without a supply the pixels could not come back, so such a texture keeps its device copy.
    if (!supply_ || !id_) return;
    if (DeviceStillOurs()) Graphics::Get().Device().DestroyTexture(id_);
    id_ = {};
}

bool Texture::DeviceStillOurs() const { return Graphics::Exists() && Graphics::Get().Serial() == graphicsSerial_; }

std::shared_ptr<Texture> Texture::FromImage(const DecodedImage& image, TextureFilter filter, std::string name,
                                            std::filesystem::path sourceFile) {
    const TextureDesc desc{image.width, image.height, TextureFormat::RGBA8, filter};
    const TextureId id = Graphics::Get().Device().CreateTexture(desc, image.rgba, image.rows);
    std::shared_ptr<Texture> texture(new Texture(id, desc, std::move(name), true));
    texture->opaque_ = image.opaque;
    texture->authoredWidth_ = image.AuthoredWidth();
    texture->authoredHeight_ = image.AuthoredHeight();
    texture->probe_ = image.probe;
    texture->sourceFile_ = std::move(sourceFile);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(const TextureDesc& desc, std::span<const std::uint8_t> pixels,
                                         std::string name) {
    const TextureId id = Graphics::Get().Device().CreateTexture(desc, pixels);
    return std::shared_ptr<Texture>(new Texture(id, desc, std::move(name), true));
}

void Texture::Replace(const DecodedImage& image) {
    if (image.AuthoredWidth() != authoredWidth_ || image.AuthoredHeight() != authoredHeight_)
        throw std::invalid_argument("texture '" + name_ + "' cannot take pixels of other art");
    if (!ownsDeviceTexture_) throw std::logic_error("texture '" + name_ + "' belongs to a render target");
    if (!DeviceStillOurs()) return;
    RenderDevice& device = Graphics::Get().Device();
    const TextureDesc desc{image.width, image.height, desc_.format, desc_.filter};
    // Made before the old one is destroyed: if creation throws, id_ and desc_ still describe the
    // old texture.
    const TextureId id = device.CreateTexture(desc, image.rgba, image.rows);
    if (id_) device.DestroyTexture(id_);
    id_ = id;
    desc_ = desc;
}

void Texture::Update(std::span<const std::uint8_t> pixels) {
    if (DeviceStillOurs()) Graphics::Get().Device().UpdateTexture(id_, pixels);
}

std::shared_ptr<Texture> Texture::ReadFrom(RenderTarget& source, PixelRect rect) {
    RenderDevice& device = Graphics::Get().Device();
    std::vector<std::uint8_t> pixels = device.ReadPixels(source.TargetId(), rect);
    const TextureDesc desc{rect.width, rect.height, TextureFormat::RGBA8, source.Desc().filter};
    const TextureId id = device.CreateTexture(desc, pixels);
    std::shared_ptr<Texture> texture(new Texture(id, desc, source.Name() + " (read back)", true));
    texture->pixels_ = std::move(pixels);
    return texture;
}

std::vector<Color> Texture::GetPixels() const {
    if (!IsReadable()) throw std::logic_error("texture '" + name_ + "' is not readable");
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(desc_.width) * desc_.height);
    const std::size_t rowBytes = static_cast<std::size_t>(desc_.width) * 4;
    // pixels_ holds the top row first, so the walk starts at the last row to return the bottom one
    // first: at 2 x 3 pixels rowBytes is 8 and the first colour is read at byte 16.
    for (int row = desc_.height - 1; row >= 0; --row) {
        const std::uint8_t* p = pixels_.data() + rowBytes * static_cast<std::size_t>(row);
        for (int x = 0; x < desc_.width; ++x, p += 4)
            colors.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
    }
    return colors;
}

}  // namespace platform
