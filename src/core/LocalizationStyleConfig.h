// LocalizationStyleConfig: a text style for one group of languages: the font
// and the font materials of headers and of descriptions. The player data
// store holds the default and the chosen one; the loading screen picks it.
#pragma once

#include <memory>

#include "platform/text/Font.h"
#include "platform/ui/TextLabel.h"

namespace rubout {

struct LocalizationStyleConfig {
    std::shared_ptr<platform::Font> font;
    platform::FontMaterial headerMaterial;
    platform::FontMaterial descriptionMaterial;
};

}  // namespace rubout
