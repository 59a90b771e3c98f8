// TextureSupply: where an on-demand texture gets its pixels.
//
// Art that is rarely on screen (a pop-up's, a hidden button's) need not
// hold device memory the whole time its template is alive: such a texture
// is made without pixels, or lets them go, and asks its supply for them
// again when it is next drawn. The content catalogue is the supply of the
// art it loads this way; it decodes on its workers, so a texture asked for
// ahead (Prefetch) is ready, or nearly, by the time it is drawn.
//
// Depends on: image/ImageDecoder (the pixels' form). Main thread only.
#pragma once

#include "platform/image/ImageDecoder.h"

namespace platform {

class Texture;

class TextureSupply {
public:
    virtual ~TextureSupply() = default;
    // Starts making TEXTURE's pixels off the main thread; asking again
    // before they are taken does nothing.
    virtual void Prefetch(const Texture& texture) = 0;
    // TEXTURE's pixels, now: waits for a decode under way, or decodes them
    // itself. Throws when the art cannot be decoded.
    virtual DecodedImage Pixels(const Texture& texture) = 0;
    // TEXTURE goes: a decode under way for it is dropped.
    virtual void Forget(const Texture& texture) = 0;
};

}  // namespace platform
