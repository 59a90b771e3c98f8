// The GL back end, headless on Mesa: drawing into R8 targets, copies through
// shaders (including onto the source itself, or kept to a rectangle), clears
// it shortens or drops, the written area, frames whose first layers repeat,
// read-back order and shader build errors.
#include "platform/display/Display.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "platform/render/ShaderError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace platform {
namespace {

// A file that cannot be opened gives an empty string rather than an error here, so a wrong path
// first shows when the shader is built.
std::string ReadShader(const std::string& file) {
    std::ifstream in(std::string(RUBOUT_SHADER_DIR "/") + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Wraps the body of main in a header that declares both samplers and both interpolated inputs. A
// body may leave some of them unused, but v_TexCoord and v_Color must keep the names and types the
// vertex shader writes, or the program does not link.
std::string Fragment(const std::string& body) {
    return "#version 300 es\nprecision mediump float;\n"
           "uniform sampler2D _MainTex;\nuniform sampler2D _PrevFrame;\n"
           "in vec2 v_TexCoord;\nin vec4 v_Color;\nout vec4 o_Color;\n"
           "void main() { " + body + " }\n";
}

// Gives each test its own headless display with a 16x16 frame. GoogleTest builds a new fixture per
// test, so shaders, targets and live counts never carry over from one test to the next.
class GlRenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            display_ = Display::Open({.headless = true, .renderSize = {16, 16}});
        } catch (const DisplayError& e) {
            // A skip raised in SetUp also keeps the test body from running, so Device() is not
            // reached with a null display_.
            GTEST_SKIP() << "no headless GL context: " << e.what();
        }
    }

    RenderDevice& Device() { return display_->GetDevice(); }

    ShaderId Build(const std::string& name, const std::string& fragment) {
        return Device().CreateShader(name, ReadShader("sprite.vert"), fragment);
    }

    // Red channel of each pixel of a whole target, top row first.
    std::vector<int> Red(RenderTargetId target) {
        const TextureDesc desc = Device().GetTargetDesc(target);
        const auto rgba = Device().ReadPixels(target, {0, 0, desc.width, desc.height});
        std::vector<int> red;
        // The pixels come as four bytes each whatever the target's format, so every fourth byte is
        // a red value: a 4x2 target gives 32 bytes and 8 entries.
        for (std::size_t i = 0; i < rgba.size(); i += 4) red.push_back(rgba[i]);
        return red;
    }

    // One quad over [x0, x1] x [y0, y1] in pixels of a 4x2 target.
    void Fill(RenderTargetId target, ShaderId shader, float x0, float y0, float x1, float y1, float value) {
        const Color c{value, value, value, 1};
        // The corners run counter-clockwise from the lower left. With the projection below, y
        // grows upwards, so a quad from y 0 to 1 lands in the bottom row, which Red lists last.
        const QuadVertex quad[4] = {{{x0, y0}, {0, 0}, c}, {{x1, y0}, {1, 0}, c}, {{x1, y1}, {1, 1}, c},
                                    {{x0, y1}, {0, 1}, c}};
        // The pass clears the whole target to black first, so each Fill replaces what was there
        // and leaves 0 outside its quad.
        Device().BeginPass(target, {0, 0, 4, 2}, Color::Black());
        Device().DrawQuads(quad, {shader, nullptr, Matrix4::Ortho(0, 4, 0, 2), BlendMode::None});
    }

    std::unique_ptr<Display> display_;
};

// Checks copies between R8 targets, then copies whose destination is also read by the shader. The
// steps build on each other: accumulated is filled, merged with trail, compared with a blended
// version and at last mirrored onto itself.
TEST_F(GlRenderDeviceTest, R8TargetsCopyThroughShadersAndOntoThemselvesLikeProperCopies) {
    const ShaderId sprite = Build("sprite", ReadShader("sprite.frag"));
    const ShaderId accumulate = Build("accumulate", Fragment("o_Color = max(texture(_MainTex, v_TexCoord), "
                                                             "texture(_PrevFrame, v_TexCoord));"));
    // Mirroring reads pixels a naive in-place draw would already have written.
    const ShaderId mirror = Build("mirror", Fragment("o_Color = texture(_MainTex, vec2(1.0 - v_TexCoord.x, "
                                                     "v_TexCoord.y));"));
    // Point filtering keeps neighbouring pixels from mixing, so the expected values can be exact
    // bytes.
    const TextureDesc r8{4, 2, TextureFormat::R8, TextureFilter::Point};
    const RenderTargetId trail = Device().CreateRenderTarget(r8);
    const RenderTargetId accumulated = Device().CreateRenderTarget(r8);
    const RenderTargetId reference = Device().CreateRenderTarget(r8);

    // Written as a byte over 255, the value comes back as that same byte: 153 / 255 is stored as
    // 153.
    Fill(trail, sprite, 0, 0, 2, 1, 153 / 255.0f);        // bottom-left 2x1 block
    Fill(accumulated, sprite, 3, 0, 4, 2, 204 / 255.0f);  // right column
    EXPECT_EQ(Red(trail), (std::vector<int>{0, 0, 0, 0, 153, 153, 0, 0})) << "rows come top row first";

    // The accumulated target reads itself as "_PrevFrame" while being written.
    ShaderUniforms previous;
    previous.SetTexture("_PrevFrame", Device().GetTargetTexture(accumulated));
    // Blending is off, so the maximum comes from the shader alone. The bottom row of trail is 153,
    // 153, 0, 0 and that of accumulated 0, 0, 0, 204, which gives 153, 153, 0, 204.
    Device().Copy(Device().GetTargetTexture(trail), accumulated, accumulate, previous, BlendMode::None);
    EXPECT_EQ(Red(accumulated), (std::vector<int>{0, 0, 0, 204, 153, 153, 0, 204}));

    // The same union by blending: a plain copy with Max, nothing read back.
    const ShaderId copy = Build("copy", ReadShader("sprite.frag"));
    // Starts from the same right column as accumulated did, so the two ways of taking the maximum
    // can be compared pixel by pixel.
    const RenderTargetId blended = Device().CreateRenderTarget(r8);
    Fill(blended, sprite, 3, 0, 4, 2, 204 / 255.0f);
    Device().Copy(Device().GetTargetTexture(trail), blended, copy, {}, BlendMode::Max);
    EXPECT_EQ(Red(blended), Red(accumulated));

    const TextureId source = Device().GetTargetTexture(accumulated);
    // The copy to a separate target must run first, while accumulated still holds the unmirrored
    // pixels. The second copy then has to match it although it writes to what it reads. The bottom
    // row 153, 153, 0, 204 turns into 204, 0, 153, 153.
    Device().Copy(source, reference, mirror, {}, BlendMode::None);
    Device().Copy(source, accumulated, mirror, {}, BlendMode::None);
    const std::vector<int> mirrored{204, 0, 0, 0, 204, 0, 153, 153};
    EXPECT_EQ(Red(reference), mirrored);
    EXPECT_EQ(Red(accumulated), mirrored);
}

TEST_F(GlRenderDeviceTest, R8TargetsReadBackAsRedWithOpaqueAlpha) {
    const RenderTargetId target = Device().CreateRenderTarget({4, 2, TextureFormat::R8, TextureFilter::Point});
    // Only red has a place in an R8 target: 0.4 * 255 = 102 is kept, while the green, blue and
    // alpha given here must not show up in the pixel read back.
    Device().BeginPass(target, {0, 0, 4, 2}, Color{0.4f, 0.9f, 0.9f, 0.1f});
    const auto pixel = Device().ReadPixels(target, {1, 1, 1, 1});
    EXPECT_EQ(pixel, (std::vector<std::uint8_t>{102, 0, 0, 255}));
}

// Steps on a 4x2 R8 target, values in 0..1.
struct Canvas4x2 {
    RenderDevice& device;
    RenderTargetId target;
    ShaderId plain, discardLeft, copy;

    // Passing a colour to BeginPass makes it clear the given rectangle, with no drawing after it.
    // The rectangle is x, y, width and height counted from the lower-left corner.
    void Clear(float value, PixelRect rect = {0, 0, 4, 2}) { device.BeginPass(target, rect, Color{value, 0, 0, 1}); }
    void Quad(float x0, float y0, float x1, float y1, float value, BlendMode blend = BlendMode::None, float alpha = 1,
              ShaderId shader = {}) {
        const Color c{value, value, value, alpha};
        const QuadVertex quad[4] = {{{x0, y0}, {0, 0}, c}, {{x1, y0}, {1, 0}, c}, {{x1, y1}, {1, 1}, c},
                                    {{x0, y1}, {0, 1}, c}};
        // No clear colour is given, so the quad is drawn over whatever the steps before it left. A
        // clear here would hide the very effects the cases look for.
        device.BeginPass(target, {0, 0, 4, 2}, std::nullopt);
        // An unset shader falls back to plain; only a case that needs another one passes it in.
        device.DrawQuads(quad, {shader ? shader : plain, nullptr, Matrix4::Ortho(0, 4, 0, 2), blend});
    }
};

struct PassCase {
    const char* name;
    std::function<void(Canvas4x2&)> steps;
    std::vector<int> red;  // top row first
};

// Each case runs a short list of clears and quads and compares every pixel with what plain, full
// clears would have left. The steps mix values that are easy to tell apart: 0.2 reads back as 51,
// 0.6 as 153 and 0.8 as 204.
TEST_F(GlRenderDeviceTest, ClearsThatTheDeviceShortensOrDropsLeaveExactlyWhatFullClearsWould) {
    const std::string flat = "o_Color = v_Color;";
    // The target stays unset until the loop gives each case its own, and copy stays unset because
    // no case here uses it.
    Canvas4x2 canvas{Device(), {}, Build("flat", Fragment(flat)),
                     Build("discard-left", Fragment("if (v_TexCoord.x < 0.5) discard; " + flat)), {}};
    // Three results need some arithmetic. Half of 0.2 over half of 0.2 is 0.2 again, so the
    // translucent quad gives 51 only if the clear really happened. Across four pixels v_TexCoord.x
    // is 0.125, 0.375, 0.625 and 0.875, so the discarding shader drops the left two. A quad ending
    // at x 3.5 just touches the last column's centre and leaves it at 51.
    const PassCase cases[] = {
        {"a clear after a small drawing wipes it",
         [](Canvas4x2& c) { c.Clear(0.2f), c.Quad(0, 0, 1, 1, 0.8f), c.Clear(0.2f); }, {51, 51, 51, 51, 51, 51, 51, 51}},
        {"the later of two clears before any drawing wins",
         [](Canvas4x2& c) { c.Clear(0.8f), c.Clear(0.2f); }, {51, 51, 51, 51, 51, 51, 51, 51}},
        {"a clear of a band keeps the whole clear before it around the band",
         [](Canvas4x2& c) { c.Clear(0.2f), c.Clear(0.8f, {1, 0, 2, 2}); }, {51, 204, 204, 51, 51, 204, 204, 51}},
        {"an opaque unblended quad over all of it stands in for the clear",
         [](Canvas4x2& c) { c.Clear(0.2f), c.Quad(-1, -1, 5, 3, 0.8f); }, {204, 204, 204, 204, 204, 204, 204, 204}},
        {"a translucent quad shows the clear through",
         [](Canvas4x2& c) { c.Clear(0.2f), c.Quad(-1, -1, 5, 3, 0.2f, BlendMode::Alpha, 0.5f); },
         {51, 51, 51, 51, 51, 51, 51, 51}},
        {"an unblended quad that discards shows the clear where it discards",
         [shader = canvas.discardLeft](Canvas4x2& c) { c.Clear(0.2f), c.Quad(0, 0, 4, 2, 0.8f, BlendMode::None, 1, shader); },
         {51, 51, 204, 204, 51, 51, 204, 204}},
        {"a quad over part of it keeps the clear elsewhere",
         [](Canvas4x2& c) { c.Clear(0.2f), c.Quad(0, 0, 3.5f, 2, 0.8f); }, {204, 204, 204, 51, 204, 204, 204, 51}},
        {"a clear to another colour redoes every pixel",
         [](Canvas4x2& c) { c.Clear(0.2f), c.Quad(0, 0, 1, 1, 0.8f), c.Clear(0.6f); },
         {153, 153, 153, 153, 153, 153, 153, 153}},
        {"a band cleared to another colour is wiped by the next whole clear",
         [](Canvas4x2& c) { c.Clear(0.2f), c.Clear(0.8f, {0, 0, 1, 2}), c.Quad(3, 0, 4, 1, 0.6f), c.Clear(0.2f); },
         {51, 51, 51, 51, 51, 51, 51, 51}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target per case keeps one case's clears and drawings from deciding what the device
        // may shorten in the next.
        canvas.target = Device().CreateRenderTarget({4, 2, TextureFormat::R8, TextureFilter::Point});
        c.steps(canvas);
        EXPECT_EQ(Red(canvas.target), c.red);
        Device().DestroyRenderTarget(canvas.target);
    }
}

// The expected rectangle is x, y, width and height from the lower-left corner; an empty one means
// nothing was drawn since the last whole clear.
struct AreaCase {
    const char* name;
    std::function<void(Canvas4x2&)> steps;
    PixelRect written;
};

TEST_F(GlRenderDeviceTest, TheWrittenAreaHoldsWhatWasDrawnSinceTheLastWholeClearAndCopiesCanKeepToIt) {
    Canvas4x2 canvas{Device(), {}, Build("flat", Fragment("o_Color = v_Color;")), {}, Build("copy", ReadShader("sprite.frag"))};
    // The area is one rectangle around all drawing, rounded outwards to whole pixels. Quads at (1,
    // 0) to (2, 1) and (3, 1) to (4, 2) give x 1 to 4 and y 0 to 2, so {1, 0, 3, 2}; one from 0.4
    // to 1.6 and 0.4 to 1.2 gives {0, 0, 2, 2}. Clearing a band to another colour counts as
    // drawing, while a whole clear empties the area.
    const AreaCase cases[] = {
        {"a new target", [](Canvas4x2&) {}, {}},
        {"a clear", [](Canvas4x2& c) { c.Clear(0.2f); }, {}},
        {"one quad", [](Canvas4x2& c) { c.Clear(0), c.Quad(1, 0, 2, 1, 1); }, {1, 0, 1, 1}},
        {"two quads apart", [](Canvas4x2& c) { c.Clear(0), c.Quad(1, 0, 2, 1, 1), c.Quad(3, 1, 4, 2, 1); }, {1, 0, 3, 2}},
        {"a quad between pixel edges", [](Canvas4x2& c) { c.Clear(0), c.Quad(0.4f, 0.4f, 1.6f, 1.2f, 1); }, {0, 0, 2, 2}},
        {"a quad, then a clear", [](Canvas4x2& c) { c.Clear(0), c.Quad(1, 0, 2, 1, 1), c.Clear(0); }, {}},
        {"a band cleared to another colour", [](Canvas4x2& c) { c.Clear(0), c.Clear(1, {0, 0, 1, 2}); }, {0, 0, 1, 2}},
        {"a copy of one rectangle",
         [](Canvas4x2& c) {
             c.Clear(0);
             // The target is copied onto itself, and only the single pixel named by the rectangle
             // may count as written, not the whole target.
             c.device.Copy(c.device.GetTargetTexture(c.target), c.target, c.copy, {}, BlendMode::None, PixelRect{2, 0, 1, 1});
         },
         {2, 0, 1, 1}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.target = Device().CreateRenderTarget({4, 2, TextureFormat::R8, TextureFilter::Point});
        c.steps(canvas);
        EXPECT_EQ(Device().WrittenArea(canvas.target), c.written);
        Device().DestroyRenderTarget(canvas.target);
    }

    // A copy kept to a rectangle leaves the rest of its destination alone.
    const RenderTargetId source = Device().CreateRenderTarget({4, 2, TextureFormat::R8, TextureFilter::Point});
    const RenderTargetId destination = Device().CreateRenderTarget({4, 2, TextureFormat::R8, TextureFilter::Point});
    Device().BeginPass(source, {0, 0, 4, 2}, Color{0.8f, 0, 0, 1});
    Device().BeginPass(destination, {0, 0, 4, 2}, Color{0.2f, 0, 0, 1});
    // The rectangle covers the middle two columns at y 1, the upper row. There the maximum of 204
    // and 51 is 204; the other six pixels must keep the destination's 51. Red puts the upper row
    // first, so the change shows at its second and third entries.
    Device().Copy(Device().GetTargetTexture(source), destination, canvas.copy, {}, BlendMode::Max, PixelRect{1, 1, 2, 1});
    EXPECT_EQ(Red(destination), (std::vector<int>{51, 204, 204, 51, 51, 51, 51, 51}));
}

// What one frame draws: an opaque layer over all of it, two translucent
// ones, then something that moves.
struct LayeredFrame {
    const char* name;
    float tint = 0.5f;     // the second translucent layer's alpha
    float moverX = 2;      // where the moving quad is
    bool withTint = true;  // the second translucent layer is drawn
    PixelRect viewport{0, 0, 16, 16};
    std::uint8_t art = 200;  // the first translucent layer's texture is refilled with this red
    // The layer reaches from this value to 16 minus it on both axes: -2 gives -2 to 18, past every
    // edge, and 1 gives 1 to 15, leaving a border one pixel wide.
    float ground = -2;       // the opaque layer's lower-left corner: above 0 the clear shows around it
    float clearBlue = 0.6f;
};

// Draws a sequence of frames, each into the frame target and then into an offscreen one, and
// requires identical bytes. Most neighbouring frames differ in one thing, so a device that reuses
// layers from an earlier frame is caught if it misses that change.
TEST_F(GlRenderDeviceTest, FramesWhoseFirstLayersRepeatShowExactlyWhatDrawingThemShowsWhateverChanges) {
    const ShaderId sprite = Build("sprite", ReadShader("sprite.frag"));
    const auto solid = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        std::vector<std::uint8_t> rgba;
        // Four equal pixels fill a 2x2 texture, so linear filtering cannot alter the colour
        // wherever it is sampled.
        for (int i = 0; i < 4; ++i) rgba.insert(rgba.end(), {r, g, b, a});
        return rgba;
    };
    const TextureId ground = Device().CreateTexture({2, 2, TextureFormat::RGBA8, TextureFilter::Linear}, solid(40, 90, 30, 255));
    const TextureId art = Device().CreateTexture({2, 2, TextureFormat::RGBA8, TextureFilter::Linear}, solid(200, 20, 20, 160));
    std::uint8_t artRed = 200;
    const auto quad = [](float x0, float y0, float x1, float y1, Color c) {
        return std::vector<QuadVertex>{{{x0, y0}, {0, 0}, c}, {{x1, y0}, {1, 0}, c}, {{x1, y1}, {1, 1}, c}, {{x0, y1}, {0, 1}, c}};
    };
    const auto draw = [&](RenderTargetId target, const LayeredFrame& f) {
        // The texture is refilled only when the wanted red differs from the last upload, and
        // artRed is updated in the same call. The second drawing of a frame therefore repeats the
        // first without touching the texture.
        if (f.art != artRed) Device().UpdateTexture(art, solid(artRed = f.art, 20, 20, 160));
        const Matrix4 view = Matrix4::Ortho(0, 16, 0, 16);
        const auto layer = [&](TextureId texture, const std::vector<QuadVertex>& quads, BlendMode blend) {
            ShaderUniforms uniforms;
            uniforms.SetTexture(RenderDevice::kCopySource, texture);
            Device().DrawQuads(quads, {sprite, &uniforms, view, blend});
        };
        // The whole target goes black before the viewport gets its own clear. For the viewport {0,
        // 4, 16, 8}, the rows outside the band thus do not keep pixels from the frame before.
        Device().BeginPass(target, {0, 0, 16, 16}, Color::Black());
        Device().BeginPass(target, f.viewport, Color{0.1f, 0.1f, f.clearBlue, 1});
        layer(ground, quad(f.ground, f.ground, 16 - f.ground, 16 - f.ground, Color::White()), BlendMode::None);
        layer(art, quad(3, 3, 12, 9, Color::White()), BlendMode::Alpha);
        if (f.withTint) layer({}, quad(0, 0, 16, 16, {0.3f, 0.3f, 0.4f, f.tint}), BlendMode::Alpha);
        // The mover comes after the layers that repeat, so moving it changes nothing that was
        // drawn before it. At y 10 to 13 it passes above the art, which ends at y 9.
        layer({}, quad(f.moverX, 10, f.moverX + 3, 13, {1, 1, 0, 1}), BlendMode::Alpha);
        Device().BeginPass(target, {0, 0, 16, 16}, std::nullopt);  // as the interface's pass follows
        layer({}, quad(0, 0, 1, 1, {1, 0, 1, 1}), BlendMode::Alpha);
        return Device().ReadPixels(target, {0, 0, 16, 16});
    };
    const RenderTargetId reference = Device().CreateRenderTarget({16, 16, TextureFormat::RGBA8, TextureFilter::Linear});
    // The order matters, since each entry is judged against what the frames before it left behind.
    // Fields left out take the defaults of LayeredFrame, not the values of the previous entry, so
    // a change that should last, such as art 90, is written out again each time.
    const LayeredFrame frames[] = {
        {"the first frame"},
        {"the same again"},
        {"the same a third time"},
        {"the mover moved", 0.5f, 5},
        {"the mover moved again, over the kept layers", 0.5f, 8},
        {"and again", 0.5f, 5},
        {"the tint changed", 0.25f, 5},
        {"the art's pixels changed", 0.25f, 5, true, {0, 0, 16, 16}, 90},
        {"the tint left out", 0.25f, 5, false, {0, 0, 16, 16}, 90},
        {"the tint back", 0.25f, 5, true, {0, 0, 16, 16}, 90},
        {"the same again", 0.25f, 5, true, {0, 0, 16, 16}, 90},
        {"a band of the frame only", 0.25f, 5, true, {0, 4, 16, 8}, 90},
        {"the band again", 0.25f, 5, true, {0, 4, 16, 8}, 90},
        {"the band again, the mover moved", 0.25f, 7, true, {0, 4, 16, 8}, 90},
        {"the whole frame again", 0.25f, 7, true, {0, 0, 16, 16}, 90},
        {"the clear showing around the ground", 0.25f, 7, true, {0, 0, 16, 16}, 90, 1},
        {"the same again", 0.25f, 7, true, {0, 0, 16, 16}, 90, 1},
        {"the same, the mover moved", 0.25f, 4, true, {0, 0, 16, 16}, 90, 1},
        {"the same, the mover moved again", 0.25f, 9, true, {0, 0, 16, 16}, 90, 1},
        {"another clear colour", 0.25f, 9, true, {0, 0, 16, 16}, 90, 1, 0.9f},
        {"the same, the mover moved", 0.25f, 4, true, {0, 0, 16, 16}, 90, 1, 0.9f},
    };
    for (const LayeredFrame& f : frames) {
        SCOPED_TRACE(f.name);
        // An unset target id stands for the frame itself. The comparison allows no rounding
        // difference, so even one channel off by one fails the entry.
        const std::vector<std::uint8_t> shown = draw({}, f);
        EXPECT_EQ(shown, draw(reference, f));
    }
}

// The stage is the name the error must report, which for the last case is the link step and not
// one of the two sources.
struct BrokenShader {
    const char* stage;
    std::string vertex, fragment;
};

TEST_F(GlRenderDeviceTest, AResizedFrameHasItsNewSizeAndTakesDrawingToItsCorners) {
    // ResizeFrame is called on the GL type, not through RenderDevice. The cast is to a reference,
    // so another back end would end the test with std::bad_cast.
    auto& gl = dynamic_cast<GlRenderDevice&>(Device());
    gl.ResizeFrame({24, 10});
    EXPECT_EQ(Device().GetFrameSize(), (PixelSize{24, 10}));
    Device().BeginPass({}, {0, 0, 24, 10}, Color{1, 0, 0, 1});
    const auto rgba = Device().ReadPixels(Device().GetFrameTarget(), {0, 0, 24, 10});
    ASSERT_EQ(rgba.size(), 24u * 10u * 4u);
    EXPECT_EQ(rgba[0], 255) << "top-left";
    // The last pixel starts four bytes before the end: 24 * 10 * 4 = 960 bytes, so its red is at
    // index 956. A drawing area still 16 wide would leave this corner without the red clear.
    EXPECT_EQ(rgba[rgba.size() - 4], 255) << "bottom-right";
}

TEST_F(GlRenderDeviceTest, ABrokenShaderThrowsItsNameStageAndDriverLog) {
    const std::string vertex = ReadShader("sprite.vert");
    const BrokenShader cases[] = {
        {"vertex", "#version 300 es\nvoid main() { gl_Position = undefinedThing; }\n", ReadShader("sprite.frag")},
        {"fragment", vertex, Fragment("o_Color = texture(_MainTex, v_TexCoord) * notDeclared;")},
        // Compiles alone, but nothing feeds the input it reads.
        {"link", vertex,
         "#version 300 es\nprecision mediump float;\nin vec3 v_Missing;\nout vec4 o_Color;\n"
         "void main() { o_Color = vec4(v_Missing, 1.0); }\n"},
    };
    for (const BrokenShader& c : cases) {
        SCOPED_TRACE(c.stage);
        try {
            // The same name is used for every case, so a failed build must not get in the way of
            // the next one.
            Device().CreateShader("eraser-mask", c.vertex, c.fragment);
            ADD_FAILURE() << "no error";
        } catch (const ShaderError& e) {
            EXPECT_EQ(e.ShaderName(), "eraser-mask");
            EXPECT_EQ(e.Stage(), c.stage);
            EXPECT_FALSE(e.BuildLog().empty());
            EXPECT_NE(std::string(e.what()).find("eraser-mask"), std::string::npos);
        }
    }
    // This test builds no working shader, so any count above zero would be an object left over
    // from a failed build.
    EXPECT_EQ(Device().GetLiveCounts().shaders, 0u);
}

}  // namespace
}  // namespace platform
