/*
 * Combines an element's colour, tint and group alpha channel by channel.
 */
#include "platform/ui/Graphic.h"

namespace platform {

Color Graphic::DrawColor(float alpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * alpha};
}

}  // namespace platform
