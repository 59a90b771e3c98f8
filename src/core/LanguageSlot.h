// LanguageSlot: the number, 0 to 9, that picks a stage's per-language
// objects and the text style for the device language.
//
//   Russian 1, German 2, French 3, Spanish 4, Italian 5, Portuguese 6,
//   Japanese 7, Chinese (any script) 8, Korean 9; every other language,
//   English included, 0.
//
// Takes the short codes the platform reports ("ru", "zh-Hans", "pt"); a
// region or script after the language ("pt-BR", "zh_TW") does not change the slot.
#pragma once

#include <string_view>

namespace rubout {

inline constexpr int LanguageSlotCount = 10;

int LanguageSlot(std::string_view languageCode);

}  // namespace rubout
