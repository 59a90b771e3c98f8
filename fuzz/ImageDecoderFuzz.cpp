// The image decoder: any bytes decode to a bounded picture whose pixels fill
// it exactly, or throw ImageError.
#include "FuzzFolder.h"
#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const platform::DecodedImage image = platform::ImageDecoder::DecodeBytes({data, size}, "fuzz.svg");
        if (image.width < 1 || image.height < 1 || image.width > platform::ImageDecoder::MaxSide ||
            image.height > platform::ImageDecoder::MaxSide)
            rubout_fuzz::Broken("an image of no pixels or beyond the size limit");
        if (image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
            rubout_fuzz::Broken("the pixels do not fill the image");
    } catch (const platform::ImageError&) {
    }
    return 0;
}
