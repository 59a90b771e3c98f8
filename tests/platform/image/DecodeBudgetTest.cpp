// The budget of decodes side by side: shares that fit go at once, one that
// does not waits for what runs, one larger than the whole budget runs alone,
// and a decode takes its share before it rasterises.
#include "platform/image/DecodeBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <span>
#include <string>
#include <thread>

#include "platform/image/ImageDecoder.h"

namespace platform {
namespace {

// Yields until BUDGET has a Take waiting: the thread that made it is blocked.
void UntilOneWaits(const DecodeBudget& budget) {
    while (budget.Waiting() == 0) std::this_thread::yield();
}

TEST(DecodeBudgetTest, SharesThatFitGoAtOnceAndOneThatDoesNotWaitsForThemToBeGivenBack) {
    DecodeBudget budget(100);
    DecodeBudget::Share first = budget.Take(60);
    {
        const DecodeBudget::Share second = budget.Take(40);
        EXPECT_EQ(budget.Held(), 100u);
    }
    std::atomic<bool> through = false;
    std::size_t heldOnceThrough = 0;
    std::thread big([&] {
        const DecodeBudget::Share share = budget.Take(50);
        heldOnceThrough = budget.Held();
        through = true;
    });
    UntilOneWaits(budget);
    EXPECT_FALSE(through);
    first = {};  // given back: the waiting share fits now
    big.join();
    EXPECT_TRUE(through);
    EXPECT_EQ(heldOnceThrough, 50u);
    EXPECT_EQ(budget.Held(), 0u);
}

TEST(DecodeBudgetTest, AShareLargerThanTheWholeBudgetRunsOnceNothingElseIsHeld) {
    DecodeBudget budget(10);
    {
        const DecodeBudget::Share alone = budget.Take(1000);
        EXPECT_EQ(budget.Held(), 1000u);
    }
    DecodeBudget::Share small = budget.Take(1);
    std::thread huge([&] { const DecodeBudget::Share share = budget.Take(1000); });
    UntilOneWaits(budget);
    DecodeBudget::Share moved = std::move(small);  // a moved share gives back once
    moved = {};
    huge.join();
    EXPECT_EQ(budget.Held(), 0u);
}

TEST(DecodeBudgetTest, ADecodeWaitsForItsShareBeforeItRasterisesAndGivesItBackAfter) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
                            R"(<rect width="8" height="4" fill="#ff0000"/></svg>)";
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
    DecodeBudget budget(1000);
    DecodeBudget::Share everything = budget.Take(1000);
    DecodedImage image;
    std::thread decode([&] { image = ImageDecoder::DecodeBytes(bytes, "block.svg", {.budget = &budget}); });
    UntilOneWaits(budget);
    EXPECT_TRUE(image.rgba.empty());
    everything = {};
    decode.join();
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(budget.Held(), 0u);
}

}  // namespace
}  // namespace platform
