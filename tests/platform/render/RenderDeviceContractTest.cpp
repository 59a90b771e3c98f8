// What every back end promises alike: live resource counts for memory
// checks, and the same refusals of calls that would be faults.
#include "platform/display/Display.h"
#include "platform/render/null/NullRenderDevice.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

// Pairs a label with a factory, so a display is opened afresh for each test and not while the
// suite is being registered.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<Display>()> open;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Backend.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class RenderDeviceContractTest : public ::testing::TestWithParam<Backend> {
protected:
    // Only DisplayError leads to a skip; another exception from open() fails the test. Skipping
    // here also keeps the test body from running, so Device() does not dereference the null
    // display_.
    void SetUp() override {
        try {
            display_ = GetParam().open();
        } catch (const DisplayError& e) {
            GTEST_SKIP() << "no headless GL context: " << e.what();
        }
    }
    RenderDevice& Device() { return display_->GetDevice(); }
    std::unique_ptr<Display> display_;
};

const char* kVertex =
    "#version 300 es\nlayout(location = 0) in vec2 a_Position;\nuniform mat4 _MatrixVP;\n"
    "void main() { gl_Position = _MatrixVP * vec4(a_Position, 0.0, 1.0); }\n";
const char* kFragment =
    "#version 300 es\nprecision mediump float;\nout vec4 o_Color;\nvoid main() { o_Color = vec4(1.0); }\n";

TEST_P(RenderDeviceContractTest, LiveCountsFollowWhatTheCallerCreatedAndDestroyed) {
    EXPECT_EQ(Device().GetLiveCounts(), ResourceCounts{}) << "the frame is not counted";
    const TextureId texture = Device().CreateTexture({2, 2, TextureFormat::RGBA8, TextureFilter::Linear});
    const RenderTargetId target = Device().CreateRenderTarget({8, 8, TextureFormat::R8, TextureFilter::Point});
    const ShaderId shader = Device().CreateShader("plain", kVertex, kFragment);
    // One of each kind. The texture that belongs to the render target is not added to the texture
    // count.
    EXPECT_EQ(Device().GetLiveCounts(), (ResourceCounts{1, 1, 1}));

    Device().DestroyTexture(texture);
    Device().DestroyRenderTarget(target);
    Device().DestroyShader(shader);
    Device().DestroyTexture(texture);  // twice is harmless
    EXPECT_EQ(Device().GetLiveCounts(), ResourceCounts{});
}

TEST_P(RenderDeviceContractTest, FaultyCallsAreRefusedWithClearErrors) {
    const RenderTargetId target = Device().CreateRenderTarget({4, 4, TextureFormat::RGBA8, TextureFilter::Point});
    const TextureId owned = Device().GetTargetTexture(target);
    const TextureId gone = Device().CreateTexture({1, 1, TextureFormat::R8, TextureFilter::Point});
    Device().DestroyTexture(gone);
    // One byte short: a 2x2 R8 texture needs 2 * 2 * 1 = 4.
    const std::vector<std::uint8_t> threeBytes(3);
    const ShaderId shader = Device().CreateShader("plain", kVertex, kFragment);

    EXPECT_THROW(Device().GetTextureDesc(gone), std::invalid_argument);
    EXPECT_THROW(Device().CreateTexture({2, 2, TextureFormat::R8, TextureFilter::Point}, threeBytes),
                 std::invalid_argument);
    EXPECT_THROW(Device().CreateRenderTarget({0, 4, TextureFormat::R8, TextureFilter::Point}), std::invalid_argument);
    // The texture belongs to the live target, so it can't be destroyed on its own.
    EXPECT_THROW(Device().DestroyTexture(owned), std::logic_error);
    // Origin 2 plus extent 3 reaches 5, past the 4-pixel target.
    EXPECT_THROW(Device().ReadPixels(target, {2, 2, 3, 1}), std::out_of_range);
    DrawState state;
    // A valid shader is set so that the missing pass is the reason for the refusal.
    state.shader = shader;
    EXPECT_THROW(Device().DrawQuads({}, state), std::logic_error) << "no pass begun";
    EXPECT_EQ(Device().GetTargetDesc(target).format, TextureFormat::RGBA8) << "the target survives";
}

TEST_P(RenderDeviceContractTest, TheFrameHasTheRenderSize) {
    EXPECT_EQ(Device().GetFrameSize(), (PixelSize{12, 20}));
    EXPECT_EQ(Device().GetTargetTexture(RenderTargetId{}), Device().GetTargetTexture(Device().GetFrameTarget()))
        << "no target means the frame";
}

// The 12x20 size is repeated in TheFrameHasTheRenderSize and has to change together with it. The
// last lambda turns the label into the test name suffix, so labels must be unique and made of
// characters GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(
    Backends, RenderDeviceContractTest,
    ::testing::Values(Backend{"Null", [] { return Display::OpenNull({12, 20}); }},
                      Backend{"Gl", [] { return Display::Open({.headless = true, .renderSize = {12, 20}}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
