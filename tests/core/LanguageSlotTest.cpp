/*
 * Checks the mapping from a language code to its slot, including region suffixes, letter case and
 * unknown codes.
 */
#include <gtest/gtest.h>

#include "core/LanguageSlot.h"

namespace rubout {
namespace {

struct SlotCase {
    const char* language;
    int slot;
};

TEST(LanguageSlot, PicksTheSlotOfEachLanguageOfTheTableAndZeroForEveryOther) {
    // "russian" must give 0 although it begins with "ru": the language part has to match whole,
    // not by prefix.
    const SlotCase cases[] = {
        {"en", 0}, {"ru", 1}, {"de", 2}, {"fr", 3}, {"es", 4}, {"it", 5}, {"pt", 6}, {"ja", 7},
        {"zh", 8}, {"zh-Hans", 8}, {"zh-Hant", 8}, {"ko", 9},
        {"pt-BR", 6}, {"zh_TW", 8}, {"RU", 1},
        {"nl", 0}, {"tr", 0}, {"", 0}, {"russian", 0},
    };
    for (const SlotCase& c : cases) EXPECT_EQ(LanguageSlot(c.language), c.slot) << '"' << c.language << '"';
}

}  // namespace
}  // namespace rubout
