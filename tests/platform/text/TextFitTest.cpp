// Shrinking a label to its box and the regional faces of the CJK font, with
// the fonts the build ships.
#include "platform/text/TextSystem.h"

#include <gtest/gtest.h>

#include "support/BuiltContent.h"

#include <string>

namespace platform {
namespace {

std::filesystem::path ContentRoot() { return testing::BuiltContentRoot(); }

class TextFitTest : public ::testing::Test {
protected:
    // The font is fetched by its member initialiser. A fatal failure here skips the test body, so
    // Draw does not dereference a null font.
    void SetUp() override { ASSERT_TRUE(font) << "fonts are copied into the build's content folder"; }

    std::shared_ptr<const TextImage> Draw(const std::string& text, const TextStyle& style) {
        return system.Rasterizer().Rasterize(text, *font, style);
    }

    // Has to stay above font, because members are initialised in declaration order and font's
    // initialiser uses it.
    TextSystem system{ContentRoot()};
    std::shared_ptr<Font> font = system.Fonts().Get("Comfortaa-Bold");
};

TEST_F(TextFitTest, ALongTranslationShrinksUntilItFitsItsBoxWithItsOutline) {
    struct Case {
        const char* text;
        bool wrap;
    };
    const Case cases[] = {
        {"Prüfe deine Internetverbindung und versuch es noch einmal.", true},
        {"Проверь подключение к интернету и попробуй ещё раз.", true},
        {"Keine Verbindung zum Internet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.pixelSize = 40;
        style.boxWidth = 300;
        style.boxHeight = 90;
        style.wordWrap = c.wrap;
        style.outlineWidth = 3;
        const auto overflowing = Draw(c.text, style);
        // The outline reaches 3 pixels out on each side, so 6 is added to the text's size before
        // comparing it with the box. No minimum size is set yet, so nothing has shrunk this
        // drawing.
        ASSERT_TRUE(overflowing->textWidth + 6 > 300 || overflowing->textHeight + 6 > 90) << "the case must overflow";

        // Setting a minimum size is what turns shrinking on.
        style.minPixelSize = 8;
        const auto fitted = Draw(c.text, style);
        EXPECT_LT(fitted->pixelSize, 40);
        EXPECT_LE(fitted->textWidth + 6, 300);
        EXPECT_LE(fitted->textHeight + 6, 90);

        // The largest size of the shrinking steps: one step bigger would not fit.
        TextStyle bigger = style;
        bigger.minPixelSize = 0;
        // Undoes one 0.92 step and goes just past it: a fitted size of 30 gives 32.6, cut to 32,
        // plus 1 makes 33. The zero minimum above keeps this drawing from shrinking in turn.
        bigger.pixelSize = static_cast<int>(fitted->pixelSize / 0.92f) + 1;
        // From 40 up there is nothing left to prove, since the starting size was already seen to
        // overflow.
        if (bigger.pixelSize < 40) {
            const auto tooBig = Draw(c.text, bigger);
            EXPECT_TRUE(tooBig->textWidth + 6 > 300 || tooBig->textHeight + 6 > 90) << bigger.pixelSize;
        }
    }
}

TEST_F(TextFitTest, ShrinkingKeepsAWordWholeWhereWrappingAloneWouldBreakIt) {
    TextStyle style;
    style.pixelSize = 48;
    style.boxWidth = 200;
    style.boxHeight = 200;
    const auto broken = Draw("Internetverbindung", style);
    EXPECT_GT(broken->lineCount, 1) << "wrapping alone cuts the word";

    // With a minimum size given, the word shrinks to the box's width of 200 and is no longer cut.
    style.minPixelSize = 8;
    const auto whole = Draw("Internetverbindung", style);
    EXPECT_EQ(whole->lineCount, 1);
    EXPECT_LE(whole->textWidth, 200);
}

TEST_F(TextFitTest, ATextThatFitsKeepsItsSizeAndTheSmallestSizeIsAFloor) {
    TextStyle style;
    style.pixelSize = 40;
    style.boxWidth = 600;
    style.boxHeight = 100;
    style.minPixelSize = 20;
    // A minimum size permits shrinking but does not force it: this text already fits and stays at
    // 40.
    EXPECT_EQ(Draw("OK", style)->pixelSize, 40);
    style.boxWidth = 30;
    EXPECT_EQ(Draw("Wird geladen...", style)->pixelSize, 20) << "drawn at the floor, however wide";
}

TEST(RegionalFontTest, ChineseTakesTheTraditionalFaceOnlyOnATraditionalChineseDevice) {
    TextSystem simplified{ContentRoot(), "zh-Hans"};
    TextSystem traditional{ContentRoot(), "zh-Hant"};
    TextSystem english{ContentRoot(), "en"};
    const auto sc = simplified.Fonts().Get("Chinese");
    const auto tc = traditional.Fonts().Get("Chinese");
    ASSERT_TRUE(sc && tc);
    // Any language other than Traditional Chinese is expected to share the Simplified face;
    // English stands for that case here.
    EXPECT_EQ(english.Fonts().Get("Chinese")->Asset(), sc->Asset());
    EXPECT_NE(tc->Asset(), sc->Asset());

    // 骨 and 將 are drawn differently in Taiwan and in mainland China.
    TextStyle style;
    style.pixelSize = 64;
    const auto scPixels = simplified.Rasterizer().Rasterize("骨將", *sc, style);
    const auto tcPixels = traditional.Rasterizer().Rasterize("骨將", *tc, style);
    // Proves that glyphs were really drawn, so the difference checked next is not one between
    // near-empty images.
    ASSERT_GT(testing::InkPixels(*scPixels), 500);
    EXPECT_NE(scPixels->rgba, tcPixels->rgba);
}

}  // namespace
}  // namespace platform
