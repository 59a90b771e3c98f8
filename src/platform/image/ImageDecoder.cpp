#include "platform/image/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <mutex>
#include <numeric>
#include <optional>
#include <string_view>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/base/FileRead.h"
#include "platform/image/BoxFilter.h"

namespace platform {
namespace {

// IMG_Init is not reference counted and may be reached from several worker
// threads at once; once per process is all it needs.
void InitCodecsOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

struct DeclaredSize {
    double width = 0, height = 0;
};

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

bool IsPng(std::string_view bytes) { return bytes.starts_with(PngSignature); }

// PNG's first chunk must be IHDR, whose first eight bytes are the size.
std::optional<DeclaredSize> PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const auto bigEndian = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return DeclaredSize{static_cast<double>(bigEndian(16)), static_cast<double>(bigEndian(20))};
}

// The root element's opening tag: an SVG is XML whose first element is
// <svg>, perhaps after a byte-order mark, a declaration, comments and blanks.
std::optional<std::string_view> SvgRootTag(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    for (;;) {
        const auto start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) return std::nullopt;
        text.remove_prefix(start);
        std::string_view close;
        if (text.starts_with("<?")) {
            close = "?>";
        } else if (text.starts_with("<!--")) {
            close = "-->";
        } else {
            break;
        }
        const auto end = text.find(close);
        if (end == std::string_view::npos) return std::nullopt;
        text.remove_prefix(end + close.size());
    }
    if (!text.starts_with("<svg") || text.size() < 5 || std::string_view(" \t\r\n>/").find(text[4]) == std::string_view::npos)
        return std::nullopt;
    const auto end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    return text.substr(0, end);
}

// A length attribute of TAG in pixels ("240" or "240px"); other units, a
// percentage or an absent attribute give nothing.
std::optional<double> PixelAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsWord = at > 0 && std::string_view(" \t\r\n").find(tag[at - 1]) != std::string_view::npos;
        std::string_view rest = tag.substr(at + name.size());
        if (!startsWord || !rest.starts_with("=") || rest.size() < 2) continue;
        const char quote = rest[1];
        if (quote != '"' && quote != '\'') return std::nullopt;
        rest.remove_prefix(2);
        const auto close = rest.find(quote);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view value = rest.substr(0, close);
        if (value.ends_with("px")) value.remove_suffix(2);
        double number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

std::optional<DeclaredSize> SvgSize(std::string_view rootTag) {
    const auto width = PixelAttribute(rootTag, "width");
    const auto height = PixelAttribute(rootTag, "height");
    if (!width || !height) return std::nullopt;
    return DeclaredSize{*width, *height};
}

void CheckSize(const DeclaredSize& size, std::string_view name) {
    if (!(size.width >= 1 && size.height >= 1))
        throw ImageError(fmt::format("image {} has no pixels", name));
    if (size.width > ImageDecoder::MaxSide || size.height > ImageDecoder::MaxSide)
        throw ImageError(fmt::format("image {} is larger than {} x {} pixels", name, ImageDecoder::MaxSide,
                                     ImageDecoder::MaxSide));
}

// A decoded surface, the size its art is authored at, and the budget share
// that the surface and the pixels kept from it hold until the decode is done.
struct Raster {
    SDL_Surface* surface = nullptr;
    int authoredWidth = 0, authoredHeight = 0;
    bool svg = false;
    DecodeBudget::Share share = {};
};

// What a decode of WIDTH x HEIGHT pixels that keeps KEPT_WIDTH x KEPT_HEIGHT
// holds at its most: the surface and the image's own pixels.
DecodeBudget::Share TakeShare(DecodeBudget* budget, int width, int height, int keptWidth, int keptHeight) {
    if (!budget) return {};
    const auto pixels = [](int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; };
    return budget->Take(pixels(width, height) + pixels(keptWidth, keptHeight));
}

// SVGs rasterise at SCALE of their authored size and keep KEPT_SCALE of it.
Raster DecodeSurface(std::span<const std::uint8_t> bytes, std::string_view name, float scale, float keptScale,
                     DecodeBudget* budget) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        throw ImageError(fmt::format("image {} is too large to decode", name));
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw ImageError(fmt::format("cannot read image {}: {}", name, SDL_GetError()));
    Raster raster;
    if (IsPng(text)) {
        const auto size = PngSize(text);
        if (!size) {
            SDL_RWclose(stream);
            throw ImageError(fmt::format("cannot decode image {}: the PNG has no header", name));
        }
        CheckSize(*size, name);
        const int width = static_cast<int>(size->width), height = static_cast<int>(size->height);
        raster.share = TakeShare(budget, width, height, width, height);
        raster.surface = IMG_LoadPNG_RW(stream);
    } else if (const auto root = SvgRootTag(text)) {
        const auto size = SvgSize(*root);
        if (!size) {
            SDL_RWclose(stream);
            throw ImageError(fmt::format("cannot decode image {}: the SVG gives no width and height in pixels", name));
        }
        CheckSize(*size, name);
        raster.svg = true;
        raster.authoredWidth = static_cast<int>(std::ceil(size->width));
        raster.authoredHeight = static_cast<int>(std::ceil(size->height));
        // At the declared size (or its share), whatever the rasteriser would make of the file.
        const ImageDecoder::PixelSize pixels =
            ImageDecoder::ScaledSize(raster.authoredWidth, raster.authoredHeight, scale);
        const ImageDecoder::PixelSize kept =
            ImageDecoder::ScaledSize(raster.authoredWidth, raster.authoredHeight, keptScale);
        raster.share = TakeShare(budget, pixels.width, pixels.height, kept.width, kept.height);
        raster.surface = IMG_LoadSizedSVG_RW(stream, pixels.width, pixels.height);
    } else {
        SDL_RWclose(stream);
        throw ImageError(fmt::format("cannot decode image {}: neither PNG nor SVG", name));
    }
    SDL_RWclose(stream);
    if (!raster.surface) throw ImageError(fmt::format("cannot decode image {}: {}", name, IMG_GetError()));
    if (!raster.svg) {
        raster.authoredWidth = raster.surface->w;
        raster.authoredHeight = raster.surface->h;
    }
    return raster;
}

// The probed pixels' alpha, from a surface at the authored size.
AlphaProbe Probe(const SDL_Surface& rgba, std::vector<std::size_t> pixels) {
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    const auto width = static_cast<std::size_t>(rgba.w), height = static_cast<std::size_t>(rgba.h);
    AlphaProbe probe;
    for (const std::size_t pixel : pixels) {
        if (pixel >= width * height) break;  // outside the art: not probed
        const std::size_t row = height - 1 - pixel / width;  // the surface runs top row first
        const auto* at = static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(row) * rgba.pitch;
        probe.samples.emplace_back(pixel, at[(pixel % width) * 4 + 3]);
    }
    return probe;
}

// A surface's rows, handed back to the system as soon as they have been read
// for the last time: the surface is freed right after its pixels are copied
// or shrunk into the image, and until then both would be resident in full
// (a stage's background twice over, at every stage switch). The pages lying
// wholly inside the rows read stay mapped and read as zeros; nothing reads
// them again, and the freeing that follows does not touch them.
class SurfaceRows {
public:
    SurfaceRows(const std::uint8_t* top, std::size_t pitch) : top_(top), pitch_(pitch), released_(top) {}
    const std::uint8_t* Row(int row) const { return top_ + static_cast<std::size_t>(row) * pitch_; }

    // Rows above ROW are not read again.
    void DoneBefore(int row) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
        static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto start = (reinterpret_cast<std::uintptr_t>(released_) + page - 1) / page * page;
        const auto end = reinterpret_cast<std::uintptr_t>(Row(row)) / page * page;
        // In steps of a quarter megabyte or more: one call per few rows, not per row.
        if (end < start + (std::uintptr_t{1} << 18)) return;
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
        released_ = reinterpret_cast<const std::uint8_t*>(end);
#else
        (void)row;
#endif
    }

private:
    const std::uint8_t* top_;
    std::size_t pitch_;
    const std::uint8_t* released_;
};

// HEIGHT rows of ROW_BYTES from SOURCE into IMAGE in its order.
void CopyRows(SurfaceRows& source, std::size_t rowBytes, int height, DecodedImage& image) {
    image.rgba.resize(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const int to = image.rows == RowOrder::TopFirst ? row : height - 1 - row;
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(to), source.Row(row), rowBytes);
        source.DoneBefore(row + 1);
    }
}

}  // namespace

std::optional<std::uint8_t> AlphaProbe::At(std::size_t pixel) const {
    const auto found = std::lower_bound(samples.begin(), samples.end(), pixel,
                                        [](const auto& sample, std::size_t p) { return sample.first < p; });
    if (found == samples.end() || found->first != pixel) return std::nullopt;
    return found->second;
}

ImageDecoder::PixelSize ImageDecoder::ScaledSize(int authoredWidth, int authoredHeight, float scale) {
    if (!(scale > 0 && scale < 1)) return {authoredWidth, authoredHeight};
    const int common = std::gcd(authoredWidth, authoredHeight);
    const long whole = std::lround(static_cast<double>(common) * scale);
    if (common > 0 && whole >= 1 && std::abs(static_cast<double>(whole) / common - scale) <= 0.2 * scale)
        return {authoredWidth / common * static_cast<int>(whole), authoredHeight / common * static_cast<int>(whole)};
    const auto side = [scale](int authored) {
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(authored) * scale)));
    };
    return {side(authoredWidth), side(authoredHeight)};
}

ImageDecoder::PixelSize ImageDecoder::AuthoredSize(std::span<const std::uint8_t> bytes, std::string_view name) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<DeclaredSize> size;
    if (IsPng(text)) {
        size = PngSize(text);
        if (!size) throw ImageError(fmt::format("cannot decode image {}: the PNG has no header", name));
    } else if (const auto root = SvgRootTag(text)) {
        size = SvgSize(*root);
        if (!size)
            throw ImageError(fmt::format("cannot decode image {}: the SVG gives no width and height in pixels", name));
    } else {
        throw ImageError(fmt::format("cannot decode image {}: neither PNG nor SVG", name));
    }
    CheckSize(*size, name);
    return {static_cast<int>(std::ceil(size->width)), static_cast<int>(std::ceil(size->height))};
}

DecodedImage ImageDecoder::DecodeFile(const std::filesystem::path& path, const DecodeOptions& options) {
    const FileRead read = ReadRegularFile(path);
    if (!read.Ok()) throw ImageError(fmt::format("image {} {}", path.string(), read.error));
    return DecodeBytes({reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size()}, path.string(),
                       options);
}

DecodedImage ImageDecoder::DecodeBytes(std::span<const std::uint8_t> bytes, std::string_view name,
                                       const DecodeOptions& options) {
    InitCodecsOnce();
    // Probed art rasterises at its authored size and is brought down after.
    const Raster raster =
        DecodeSurface(bytes, name, options.probe ? 1.0f : options.svgScale, options.svgScale, options.budget);
    SDL_Surface* loaded = raster.surface;
    if (loaded->w <= 0 || loaded->h <= 0) {
        SDL_FreeSurface(loaded);
        throw ImageError(fmt::format("image {} has no pixels", name));
    }
    // SVGs (and most PNGs) come as RGBA already: converting them would only
    // hold a second copy of every pixel while the first is still alive.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) throw ImageError(fmt::format("cannot convert image {}: {}", name, SDL_GetError()));
    }

    DecodedImage image;
    image.rows = options.rows;
    image.authoredWidth = raster.authoredWidth;
    image.authoredHeight = raster.authoredHeight;
    SDL_LockSurface(rgba);
    const auto* top = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto pitch = static_cast<std::size_t>(rgba->pitch);
    if (options.probe) image.probe = Probe(*rgba, options.probe(rgba->w, rgba->h));
    const bool shrink = options.probe && raster.svg;
    const PixelSize scaled = ScaledSize(raster.authoredWidth, raster.authoredHeight, options.svgScale);
    const int width = shrink ? std::min(rgba->w, scaled.width) : rgba->w;
    const int height = shrink ? std::min(rgba->h, scaled.height) : rgba->h;
    if (width < rgba->w || height < rgba->h) {
        // Straight into the image, in its row order: no second copy beside the authored-size one.
        SurfaceRows source(top, pitch);
        image.rgba = BoxFilterRgba(top, rgba->w, rgba->h, pitch, width, height, image.rows == RowOrder::BottomFirst,
                                   [&source](int row) { source.DoneBefore(row); });
        image.width = width;
        image.height = height;
    } else {
        SurfaceRows source(top, pitch);
        CopyRows(source, static_cast<std::size_t>(rgba->w) * 4, rgba->h, image);
        image.width = rgba->w;
        image.height = rgba->h;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    image.opaque = true;
    for (std::size_t alpha = 3; alpha < image.rgba.size() && image.opaque; alpha += 4) image.opaque = image.rgba[alpha] == 255;
    return image;
}

}  // namespace platform
