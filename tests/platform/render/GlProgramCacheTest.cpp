// Program binaries kept by the GL back end: a shader edited under the same
// name is compiled again, never drawn from its old binary.
#include "platform/display/Display.h"
#include "platform/render/RenderDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

std::string VertexSource() {
    std::ifstream in(RUBOUT_SHADER_DIR "/sprite.vert");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Paints one constant colour and reads no input, so a single drawn pixel tells which source was
// built.
std::string Flat(const char* colour) {
    return std::string("#version 300 es\nprecision mediump float;\nout vec4 o_Color;\nvoid main() { o_Color = ") +
           colour + "; }\n";
}

TEST(GlProgramCache, AShaderEditedUnderTheSameNameIsCompiledAgainAndDrawsAsEdited) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rubout-program-cache-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id could turn the first expected compile
    // into a load.
    std::filesystem::remove_all(folder);
    struct Start {
        const char* colour;
        std::vector<std::uint8_t> pixel;
        ShaderBuilds builds;
    };
    // Red compiles into an empty folder, green under the same name compiles again, and the
    // unchanged green then comes from its kept binary, so only the last start loads.
    const Start starts[] = {
        {"vec4(1.0, 0.0, 0.0, 1.0)", {255, 0, 0, 255}, {1, 0}},
        {"vec4(0.0, 1.0, 0.0, 1.0)", {0, 255, 0, 255}, {1, 0}},  // edited since
        {"vec4(0.0, 1.0, 0.0, 1.0)", {0, 255, 0, 255}, {0, 1}},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.colour);
        // Each start opens its own display, destroyed at the end of the loop body, so the build
        // counts begin anew and only the folder carries over.
        std::unique_ptr<Display> display;
        try {
            display = Display::Open({.headless = true, .renderSize = {4, 4}, .programCache = folder});
        } catch (const DisplayError& e) {
            GTEST_SKIP() << "no headless GL context: " << e.what();
        }
        RenderDevice& device = display->GetDevice();
        const ShaderId flat = device.CreateShader("flat", VertexSource(), Flat(start.colour));
        const RenderTargetId frame = device.GetFrameTarget();
        // The frame is both source and destination, which has no effect on the result because the
        // flat shader samples nothing.
        device.Copy(device.GetTargetTexture(frame), frame, flat, {}, BlendMode::None);
        EXPECT_EQ(device.ReadPixels(frame, {1, 1, 1, 1}), start.pixel);
        EXPECT_EQ(device.GetShaderBuilds().compiled, start.builds.compiled);
        EXPECT_EQ(device.GetShaderBuilds().loaded, start.builds.loaded);
    }
    // Two different sources were compiled, yet one file may remain: green's binary has to replace
    // red's.
    std::size_t kept = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++kept;
    EXPECT_EQ(kept, 1u) << "only the edited shader's binary is left";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
