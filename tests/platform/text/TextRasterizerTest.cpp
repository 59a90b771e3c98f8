/*
 * Tests how text becomes an RGBA image: font fallback, wrapping, outline and shadow, alignment,
 * colour, and the cache that hands back images already drawn. Draw goes through the fixture's
 * shared TextSystem and font, and many tests compare two drawings of one text that differ in a
 * single setting, which avoids relying on exact font metrics. The tests on eviction build a
 * TextRasterizer with a small budget of their own, because the budget and the order of earlier
 * draws decide which images survive.
 */
#include "platform/text/TextSystem.h"

#include <gtest/gtest.h>

#include "support/BuiltContent.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::filesystem::path ContentRoot() { return testing::BuiltContentRoot(); }
using testing::InkPixels;

// The horizontal extent [first, last] of ink in rows [top, bottom).
std::pair<int, int> InkColumns(const TextImage& image, int top, int bottom) {
    // Starts as an inverted range, so rows without ink return {image.width, -1}, with first
    // greater than last.
    int first = image.width, last = -1;
    // Alpha is the fourth byte of each pixel, and y is widened first so that the index is not
    // computed in int. Alpha of 128 or less does not count, which keeps faint edge pixels from
    // widening the extent. The caller must keep top and bottom within the image, as nothing clamps
    // them.
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

class TextRasterizerTest : public ::testing::Test {
protected:
    // Ends the test here if the font is missing, before Draw dereferences it.
    void SetUp() override { ASSERT_TRUE(font) << "fonts are copied into the build's content folder"; }

    std::shared_ptr<const TextImage> Draw(const std::string& text, const TextStyle& style = {}) {
        return system.Rasterizer().Rasterize(text, *font, style);
    }

    // Must be declared before font, whose initialiser calls it.
    TextSystem system{ContentRoot()};
    std::shared_ptr<Font> font = system.Fonts().Get("Comfortaa");
};

TEST_F(TextRasterizerTest, LatinCyrillicAndJapaneseLabelsAllDrawGlyphs) {
    for (const char* label : {"Level complete", "Уровень пройден", "レベルクリア"}) {
        SCOPED_TRACE(label);
        const auto image = Draw(label);
        EXPECT_EQ(image->lineCount, 1);
        EXPECT_GT(image->width, 100);
        EXPECT_GT(InkPixels(*image), 200);
    }
}

TEST_F(TextRasterizerTest, CharactersMissingFromThePrimaryFontAreDrawnByTheFallback) {
    const auto folder = ContentRoot() / "fonts";
    // The chain, its fallback alone and its primary alone read the same folder. Japanese drawn by
    // the chain must match the fallback pixel for pixel and differ from what the primary draws for
    // characters it lacks.
    Font chain({folder}, {{"Comfortaa-Regular.ttf", "NotoSansCJK-Bold.ttc#0"}});
    Font fallbackOnly({folder}, {{"NotoSansCJK-Bold.ttc#0"}});
    Font primaryOnly({folder}, {{"Comfortaa-Regular.ttf"}});
    const std::string japanese = "レベルクリア";

    const auto viaChain = system.Rasterizer().Rasterize(japanese, chain, {});
    const auto direct = system.Rasterizer().Rasterize(japanese, fallbackOnly, {});
    const auto boxes = system.Rasterizer().Rasterize(japanese, primaryOnly, {});

    EXPECT_EQ(viaChain->rgba, direct->rgba);
    EXPECT_NE(viaChain->rgba, boxes->rgba);
}

TEST_F(TextRasterizerTest, WrappingInANarrowBoxMakesTheBlockTallerAndNoWiderThanTheBox) {
    constexpr int kBox = 260;
    // The Japanese sentence has no spaces, so it can only wrap between characters.
    for (const char* sentence : {"Rub out the cat that is hiding behind the sofa",
                                 "ソファの後ろに隠れている猫を消してください"}) {
        SCOPED_TRACE(sentence);
        // The default style sets no box width, so this gives the unwrapped height to compare with.
        const auto single = Draw(sentence);
        TextStyle narrow;
        narrow.boxWidth = kBox;
        const auto wrapped = Draw(sentence, narrow);

        EXPECT_GT(wrapped->lineCount, 1);
        EXPECT_GT(wrapped->textHeight, single->textHeight);
        EXPECT_LE(wrapped->textWidth, kBox);
    }
}

TEST_F(TextRasterizerTest, OutlineAndShadowGrowTheBlockOnTheSideTheyReach) {
    struct Case {
        const char* name;
        std::function<void(TextStyle&)> apply;
        int grownWidth, grownHeight, shiftX, shiftY;
    };
    // An outline of 3 reaches both sides, so the block grows by 6 and its origin moves by -3. A
    // shadow grows the block by its distance, but only one going left or up moves the origin: -4,
    // -2 adds 4 by 2 and shifts by the same amounts. The last case leaves the shadow colour at its
    // transparent default, so its distance of 4 adds nothing.
    const std::vector<Case> cases = {
        {"outline", [](TextStyle& s) { s.outlineWidth = 3; }, 6, 6, -3, -3},
        {"shadow down right", [](TextStyle& s) { s.shadowX = 4; s.shadowY = 5; s.shadowColor = Color::Black(); }, 4, 5, 0, 0},
        {"shadow up left", [](TextStyle& s) { s.shadowX = -4; s.shadowY = -2; s.shadowColor = Color::Black(); }, 4, 2, -4, -2},
        {"transparent shadow", [](TextStyle& s) { s.shadowX = 4; s.shadowY = 4; }, 0, 0, 0, 0},
    };
    const auto plain = Draw("Hint");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        c.apply(style);
        const auto image = Draw("Hint", style);
        EXPECT_EQ(image->width, plain->width + c.grownWidth);
        EXPECT_EQ(image->height, plain->height + c.grownHeight);
        EXPECT_EQ(image->offsetX, plain->offsetX + c.shiftX);
        EXPECT_EQ(image->offsetY, plain->offsetY + c.shiftY);
        // Equality is allowed for the transparent shadow, which adds no ink.
        EXPECT_GE(InkPixels(*image), InkPixels(*plain));
    }
}

TEST_F(TextRasterizerTest, AlignmentPlacesTheBlockAtItsSideOfTheBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float shareX, shareY;  // of the free space before the block
    };
    const std::vector<Case> cases = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.horizontal));
        TextStyle style;
        style.boxWidth = 400;
        style.boxHeight = 300;
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        const auto image = Draw("Next", style);
        // The free space is the box less the text: a centred text 100 wide should start at 0.5 *
        // (400 - 100) = 150. One pixel of tolerance covers rounding.
        EXPECT_NEAR(image->offsetX, c.shareX * (400 - image->textWidth), 1);
        EXPECT_NEAR(image->offsetY, c.shareY * (300 - image->textHeight), 1);
    }
}

TEST_F(TextRasterizerTest, EveryLineOfAnAlignedBlockMeetsItsSide) {
    TextStyle style;
    // No box is set, so the lines align within the block's own width, which the longer line
    // decides.
    style.horizontal = HorizontalAlign::Right;
    const auto right = Draw("A much longer first line\nHi", style);
    style.horizontal = HorizontalAlign::Left;
    const auto left = Draw("A much longer first line\nHi", style);
    ASSERT_EQ(right->lineCount, 2);

    // With two lines of one size, half the height separates the ink of the first from that of the
    // second.
    const int middle = right->height / 2;
    // The tolerance of 6 pixels leaves room for the blank margin that differs from glyph to glyph.
    EXPECT_NEAR(InkColumns(*right, 0, middle).second, InkColumns(*right, middle, right->height).second, 6);
    EXPECT_NEAR(InkColumns(*left, 0, middle).first, InkColumns(*left, middle, left->height).first, 6);
    // The short second line must start in the right half; aligned left it would start near column
    // 0.
    EXPECT_GT(InkColumns(*right, middle, right->height).first, right->width / 2);
}

TEST_F(TextRasterizerTest, FillColourIsStoredWithStraightAlpha) {
    TextStyle style;
    style.fill = {1.0f, 0.5f, 0.0f, 1.0f};
    const auto image = Draw("Sound", style);
    int edges = 0;
    for (std::size_t p = 0; p < image->rgba.size(); p += 4) {
        const auto alpha = image->rgba[p + 3];
        // A fully transparent pixel shows no colour, so its other bytes are not checked.
        if (alpha == 0) continue;
        edges += alpha < 255;
        // Multiplied by alpha, a half-covered pixel would hold red near 128; stored straight, red
        // stays 255 at any coverage.
        ASSERT_EQ(image->rgba[p + 0], 255);
        ASSERT_NEAR(image->rgba[p + 1], 128, 1);
        ASSERT_EQ(image->rgba[p + 2], 0);
    }
    // At full alpha both ways of storing colour look the same, so the loop proves something only
    // if partly covered pixels exist.
    EXPECT_GT(edges, 0);
}

TEST_F(TextRasterizerTest, AnUnchangedLabelComesFromTheCacheAndAnyChangeRedrawsIt) {
    const TextStyle base;
    const auto first = Draw("Level 12", base);
    // Compares pointers, not pixels. Holding first keeps its image alive, so a redrawn image
    // cannot turn up at the same address.
    EXPECT_EQ(Draw("Level 12", base), first);

    const std::vector<std::function<void(TextStyle&)>> changes = {
        [](TextStyle& s) { s.pixelSize = 33; },
        [](TextStyle& s) { s.horizontal = HorizontalAlign::Right; },
        [](TextStyle& s) { s.boxWidth = 50; },
        [](TextStyle& s) { s.fill = Color::Black(); },
        [](TextStyle& s) { s.outlineWidth = 2; },
        [](TextStyle& s) { s.shadowColor = Color::Black(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        TextStyle changed = base;
        changes[i](changed);
        EXPECT_NE(Draw("Level 12", changed), first);
    }
    EXPECT_NE(Draw("Level 13", base), first);
    // The font is part of what identifies a cached label, along with the text and the style.
    EXPECT_NE(system.Rasterizer().Rasterize("Level 12", *system.Fonts().Get("Comfortaa-Bold"), base), first);
}

// A weak reference outlives the image only while the cache still keeps it.
TEST_F(TextRasterizerTest, PastItsBudgetTheCacheDropsTheLeastRecentlyUsedIdleLabel) {
    // One byte less than both images together, so Sound and Music cannot both stay once they are
    // idle.
    TextRasterizer cache(Draw("Sound")->rgba.size() + Draw("Music")->rgba.size() - 1);

    // Only a weak reference is kept, so the label is idle as soon as this statement ends.
    const std::weak_ptr<const TextImage> sound = cache.Rasterize("Sound", *font, {});
    const std::weak_ptr<const TextImage> music = cache.Rasterize("Music", *font, {});
    // Using Sound again makes Music the least recently used, so Music is the one to go when
    // Vibration is drawn.
    EXPECT_EQ(cache.Rasterize("Sound", *font, {}), sound.lock());
    cache.Rasterize("Vibration", *font, {});

    EXPECT_FALSE(sound.expired());
    EXPECT_TRUE(music.expired());
}

// Texts that differ on every stage ("Level 34") leave at most the idle budget
// behind, while the labels still on screen keep theirs however large they are.
// The label drawn last was still held when the cache last counted, so it may
// come on top.
TEST_F(TextRasterizerTest, LabelsStillShownStayCachedAndIdleOnesNeverPassTheBudget) {
    const std::size_t oneLabel = Draw("Level 10")->rgba.size();
    TextRasterizer cache(3 * oneLabel);
    std::vector<std::pair<std::string, std::shared_ptr<const TextImage>>> shown;
    std::vector<std::weak_ptr<const TextImage>> gone;
    std::size_t lastLabel = 0;
    for (int level = 10; level < 40; ++level) {
        const std::string text = "Level " + std::to_string(level);
        auto image = cache.Rasterize(text, *font, {});
        lastLabel = image->rgba.size();
        // Levels 10, 20 and 30 stay held, as if on screen; the other 27 are kept by weak reference
        // only and fall idle at the end of each pass.
        if (level % 10 == 0) shown.emplace_back(text, std::move(image));
        else gone.emplace_back(image);
    }
    // Getting the same pointer back shows the label was still cached and not redrawn.
    for (const auto& [text, image] : shown) EXPECT_EQ(cache.Rasterize(text, *font, {}), image) << text;
    std::size_t idleBytes = 0;
    for (const auto& image : gone)
        if (const auto kept = image.lock()) idleBytes += kept->rgba.size();
    // Rules out a cache that meets the limit simply by dropping each idle label at once.
    EXPECT_GT(idleBytes, 0u);
    EXPECT_LE(idleBytes, 3 * oneLabel + lastLabel);
}

// Texts shrunk to fit each open a size of their own; only a few faces stay
// open, and a text whose face was closed on the way draws the same again.
TEST_F(TextRasterizerTest, TextsAtManySizesKeepFewFacesOpenAndAReopenedFaceDrawsTheSame) {
    const auto styled = [](int pixelSize) {
        TextStyle style;
        style.pixelSize = pixelSize;
        style.outlineWidth = 2;
        return style;
    };
    const auto first = Draw("Wash the car", styled(20));
    // Nineteen more sizes follow the first, each a further face for the font to open.
    for (int size = 21; size < 40; ++size) Draw("Wash the car", styled(size));
    EXPECT_LE(font->OpenFaceCount(), Font::kKeptFaces);

    // A new rasterizer starts with an empty cache, so size 20 is really drawn again; the fixture's
    // own could just return first.
    TextRasterizer uncached;
    const auto again = uncached.Rasterize("Wash the car", *font, styled(20));
    ASSERT_EQ(again->width, first->width);
    ASSERT_EQ(again->height, first->height);
    EXPECT_EQ(again->rgba, first->rgba);
}

}  // namespace
}  // namespace platform
