// The promotional clip's cost: decoding one frame to RGBA (what the video
// thread does per frame, 24 times a second while the pop-up shows), and the
// memory a playing player holds (file, decoded frames queued, texture).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/video/TheoraDecoder.h"
#include "platform/video/VideoStream.h"

namespace {

std::vector<std::uint8_t> Clip() {
    std::ifstream in(RUBOUT_CONTENT_DIR "/video/promo.ogv", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DecodeOneFrameOfThePromoClip(benchmark::State& state) {
    const std::vector<std::uint8_t> file = Clip();
    platform::TheoraDecoder decoder(file, "video/promo.ogv");
    std::vector<std::uint8_t> rgba;
    for (auto _ : state) {
        if (!decoder.NextFrame(rgba)) decoder.Rewind();
        benchmark::DoNotOptimize(rgba.data());
    }
    const double frameBytes = double(decoder.Width()) * decoder.Height() * 4;
    state.counters["file_KB"] = double(file.size()) / 1024;
    // The file, the queue of decoded frames, the frame being decoded and the texture's copy.
    state.counters["player_MB"] =
        (double(file.size()) + frameBytes * (platform::VideoStream::Capacity + 2)) / (1024 * 1024);
}
BENCHMARK(DecodeOneFrameOfThePromoClip)->Unit(benchmark::kMillisecond);

}  // namespace
