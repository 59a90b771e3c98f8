// LocalizationStyleConfig: a text style for one group of languages: the font
// and the font materials of headers and of descriptions. The player data
// store holds the default and the chosen one; the loading screen picks it,
// and every label of the game takes its font and material from it.
#pragma once

#include <memory>

#include "platform/text/Font.h"
#include "platform/ui/TextLabel.h"

namespace rubout {

struct LocalizationStyleConfig {
    std::shared_ptr<platform::Font> fontAsset;
    platform::FontMaterial headerMat;
    platform::FontMaterial descMat;
};

// Which of a style's materials a label uses.
enum class TextType { Header = 0, Description = 1 };

}  // namespace rubout
