/*
 * Shrinks an image by giving each new pixel the weighted average of the source area it covers.
 * Taps works out the source pixels and weights once per axis; BoxFilterRgba multiplies the two
 * weights for each source pixel and adds up one new row at a time. Source rows are visited from
 * the top down whatever the output order, which is what lets rowsDone report rows as finished.
 */
#include "platform/image/BoxFilter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Tap {
    int from = 0;            // first source pixel
    std::vector<float> weights;  // of it and the ones after, summing to 1
};

// Which source pixels new pixel i covers on an axis of SOURCE pixels shrunk
// to TARGET, and by how much of each.
std::vector<Tap> Taps(int source, int target) {
    // For 5 pixels shrunk to 2 the ratio is 2.5: the first tap covers 0 to 2.5 with weights 0.4,
    // 0.4, 0.2, and the second starts at pixel 2 with 0.2, 0.4, 0.4. Neighbouring taps can thus
    // share a source pixel.
    std::vector<Tap> taps(static_cast<std::size_t>(target));
    const double ratio = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        // The cap at source keeps rounding in the product from reaching past the last pixel.
        const double start = i * ratio, end = std::min<double>(source, (i + 1) * ratio);
        Tap& tap = taps[static_cast<std::size_t>(i)];
        tap.from = static_cast<int>(start);
        for (int s = tap.from; s < source && s < end; ++s) {
            const double covered = std::min<double>(s + 1, end) - std::max<double>(s, start);
            tap.weights.push_back(static_cast<float>(covered / (end - start)));
        }
    }
    return taps;
}

}  // namespace

std::vector<std::uint8_t> BoxFilterRgba(const std::uint8_t* source, int sourceWidth, int sourceHeight,
                                        std::size_t pitch, int width, int height, bool reverseRows,
                                        const std::function<void(int row)>& rowsDone) {
    const std::vector<Tap> across = Taps(sourceWidth, width), down = Taps(sourceHeight, height);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // One new row at a time: premultiplied sums, then back to straight alpha.
    std::vector<float> sums(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        const Tap& rows = down[static_cast<std::size_t>(y)];
        for (std::size_t r = 0; r < rows.weights.size(); ++r) {
            const std::uint8_t* row = source + static_cast<std::size_t>(rows.from + static_cast<int>(r)) * pitch;
            for (int x = 0; x < width; ++x) {
                const Tap& columns = across[static_cast<std::size_t>(x)];
                float* sum = &sums[static_cast<std::size_t>(x) * 4];
                for (std::size_t c = 0; c < columns.weights.size(); ++c) {
                    const std::uint8_t* p = row + static_cast<std::size_t>(columns.from + static_cast<int>(c)) * 4;
                    const float weight = rows.weights[r] * columns.weights[c];
                    // Colour is weighted by alpha too. Half opaque red and half transparent black
                    // sum to 32512.5 red and 127.5 alpha; dividing gives red 255 at alpha 128, not
                    // a darkened red.
                    const float alpha = weight * static_cast<float>(p[3]);
                    sum[0] += alpha * static_cast<float>(p[0]);
                    sum[1] += alpha * static_cast<float>(p[1]);
                    sum[2] += alpha * static_cast<float>(p[2]);
                    sum[3] += alpha;
                }
            }
        }
        // Only the destination row is mirrored; the reading order stays the same.
        const int to = reverseRows ? height - 1 - y : y;
        std::uint8_t* target = out.data() + static_cast<std::size_t>(to) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x, target += 4) {
            const float* sum = &sums[static_cast<std::size_t>(x) * 4];
            // Also keeps the division below from dividing by zero.
            if (sum[3] <= 0) continue;  // stays transparent black
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[channel] / sum[3]), 0L, 255L));
            target[3] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[3]), 0L, 255L));
        }
        // Reports where the next new row starts reading, since it may share a source row with this
        // one: in the 5 to 2 case the first call says 2, the last 5.
        if (rowsDone) rowsDone(y + 1 < height ? down[static_cast<std::size_t>(y) + 1].from : sourceHeight);
    }
    return out;
}

}  // namespace platform
