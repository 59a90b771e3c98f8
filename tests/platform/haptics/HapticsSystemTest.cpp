/*
 * Plays Taptic pulses while a HapticsSystem is alive and checks what it prints when probing and
 * what it records in a file. A pulse is not handed a system but reaches the one that is alive, so
 * each test keeps its system in an inner block and reads the output after that block ends.
 */
#include "platform/haptics/HapticsSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/haptics/Taptic.h"

namespace platform {
namespace {

std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

TEST(HapticsSystem, ProbingSaysOnceWhatGivesThePulsesAndAPulseReturnsAtOnce) {
    ::testing::internal::CaptureStderr();
    {
        HapticsSystem haptics(HapticsDevice::Probe);
        Taptic().LightImpact();
        Taptic().LightImpact();
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(printed, "haptics:"), 1u) << printed;
    EXPECT_EQ(Count(printed, "[warning]") + Count(printed, "[error]"), 0u) << printed;
}

TEST(HapticsSystem, AHeadlessRunRecordsOneLinePerPulseWithItsFrameAndProbesNothing) {
    // The process id keeps two runs at the same time from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rubout-pulses-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    std::uint64_t frame = 412;
    {
        HapticsSystem haptics(HapticsDevice::None);
        EXPECT_FALSE(haptics.HasDevice());
        // The recorder asks for the frame through a reference at each pulse, so raising it from
        // 412 to 500 shows in the second line.
        haptics.RecordTo(std::make_unique<FrameRecorder>(file, [&frame] { return frame; }));
        Taptic().LightImpact();
        frame = 500;
        Taptic().LightImpact();
    }
    Taptic().LightImpact();  // no system: nothing, and no failure
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"412 light", "500 light"}));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace platform
