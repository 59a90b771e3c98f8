// AlphaImage: the cover image that hides one stage while the next replaces it.
//
// AlphaImageAnim(true) shows the image at 80 % opacity at once, in the
// calling frame; AlphaImageAnim(false) fades it out by 0.1 alpha per frame
// (eight frames from 0.8) and then disables it. The colour's red, green and
// blue are kept throughout. The caller starts the sequence as a per-frame
// routine on a component of its own.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"

namespace rubout {

class AlphaImage : public platform::Component {
public:
    platform::Handle<platform::Image> image;

    platform::FrameRoutine AlphaImageAnim(bool state) const;
};

}  // namespace rubout
