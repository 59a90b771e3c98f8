#include "platform/display/Display.h"

#include "platform/base/FileWrite.h"
#include "platform/base/Log.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "platform/render/null/NullRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

struct ContextRequest {
    int profile, major, minor;
    const char* label;
};

// GLES 3.0 is what phones run, so it is tried first everywhere; a desktop
// core context runs the same shaders when a driver offers no GLES.
constexpr ContextRequest kEs30{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"};
constexpr ContextRequest kCore33{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"};

void PrepareHeadless() {
    // No X server: SDL's offscreen driver makes an EGL pbuffer context, and
    // Mesa is told to rasterise in software and not to look for a display.
    // Values already in the environment win, so a CI box can override them.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("EGL_PLATFORM", "surfaceless", 0);
}

void RequestContext(const ContextRequest& request) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, request.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, request.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, request.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Everything is drawn into the frame target; the window's own buffer
    // only receives the blit, so it needs neither depth nor stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// A 540x960 window does not fit every laptop screen upright; shrink it to
// the usable height, keeping the aspect. Pointer positions are mapped back.
PixelSize WindowSizeFor(PixelSize render) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return render;
    const float scale = std::min(1.0f, 0.95f * static_cast<float>(usable.h) / static_cast<float>(render.height));
    return {std::max(1, static_cast<int>(render.width * scale)), std::max(1, static_cast<int>(render.height * scale))};
}

}  // namespace

Display::Display(PixelSize renderSize, bool headless) : renderSize_(renderSize), headless_(headless) {}

std::unique_ptr<Display> Display::OpenNull(PixelSize renderSize) {
    std::unique_ptr<Display> display(new Display(renderSize, true));
    display->device_ = std::make_unique<NullRenderDevice>(renderSize);
    return display;
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (options.renderSize.width <= 0 || options.renderSize.height <= 0)
        throw DisplayError(fmt::format("render size {}x{} is not positive", options.renderSize.width,
                                       options.renderSize.height));
    if (options.headless) PrepareHeadless();
    // Touches arrive as finger events; SDL's mouse copies of them would
    // double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SIGINT and SIGTERM are the engine's (StopSignals): SDL's quit event for
    // them would wait for a frame that may never end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw DisplayError(fmt::format("cannot start SDL video: {}", SDL_GetError()));
    std::unique_ptr<Display> display(new Display(options.renderSize, options.headless));
    display->CreateWindowAndContext(options);
    return display;
}

void Display::CreateWindowAndContext(const DisplayOptions& options) {
    const PixelSize size = headless_ ? renderSize_ : WindowSizeFor(renderSize_);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    std::string failures;
    for (const ContextRequest& request : {kEs30, kCore33}) {
        RequestContext(request);
        // The pixel format is chosen with the window, so each attempt needs
        // a window of its own.
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        failures += fmt::format("{}: {}; ", request.label, SDL_GetError());
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!context_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw DisplayError(fmt::format("no GL context ({} video): {}", SDL_GetCurrentVideoDriver(), failures));
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Headless frames should run as fast as they can; windowed ones follow
    // the screen.
    SDL_GL_SetSwapInterval(headless_ ? 0 : 1);
    auto device = std::make_unique<GlRenderDevice>(renderSize_, options.programCache);
    glDevice_ = device.get();
    device_ = std::move(device);
#ifdef __EMSCRIPTEN__
    // In a page the canvas fills the page (its CSS) at the device's pixel
    // ratio, whatever size was asked for; SDL resizes it with the page.
    FollowWindowSize();
#endif
    Log::Info("display: {}x{} {} on {} ({})", renderSize_.width, renderSize_.height,
              headless_ ? "headless" : "windowed", glDevice_->Describe(), SDL_GetCurrentVideoDriver());
}

Display::~Display() {
    device_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void Display::Present() {
    if (!glDevice_) return;
    if (headless_) {
        glDevice_->Finish();
        return;
    }
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    glDevice_->PresentFrame({width, height});
    SDL_GL_SwapWindow(window_);
}

void Display::SaveScreenshot(const std::filesystem::path& path) {
    std::vector<std::uint8_t> pixels =
        device_->ReadPixels(device_->GetFrameTarget(), {0, 0, renderSize_.width, renderSize_.height});
    // The window shows the frame opaque whatever its alpha; so does the shot.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), renderSize_.width, renderSize_.height,
                                                              32, renderSize_.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("screenshot {}: {}", path.string(), SDL_GetError()));
    // Encoded in memory, then written with every step checked: SDL's file
    // stream reports a full disk as success. The buffer holds the pixels
    // stored uncompressed with room for PNG's framing, more than any PNG of
    // them needs.
    std::string png(pixels.size() + static_cast<std::size_t>(renderSize_.height) + (1u << 16), '\0');
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const int status = memory ? IMG_SavePNG_RW(surface, memory, 0) : -1;
    const Sint64 encoded = memory ? SDL_RWtell(memory) : -1;
    if (memory) SDL_RWclose(memory);
    SDL_FreeSurface(surface);
    if (status != 0 || encoded <= 0)
        throw std::runtime_error(fmt::format("cannot encode screenshot {}: {}", path.string(), IMG_GetError()));
    png.resize(static_cast<std::size_t>(encoded));
    if (const std::string error = WriteWholeFile(path, png); !error.empty())
        throw std::runtime_error(fmt::format("screenshot {} {}", path.string(), error));
}

std::vector<InputEvent> Display::PollEvents() {
    std::vector<InputEvent> events;
    if (!window_) return events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize();
        if (const auto translated = Translate(event)) events.push_back(*translated);
    }
    return events;
}

// Headless runs keep the size they were asked for.
void Display::FollowWindowSize() {
    if (headless_ || !glDevice_) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width <= 0 || height <= 0) return;
    renderSize_ = {width, height};
    glDevice_->ResizeFrame(renderSize_);
    Log::Info("display: the window is now {}x{}", width, height);
}

std::optional<InputEvent> Display::Translate(const SDL_Event& event) {
    using Type = InputEvent::Type;
    const auto finger = [&](Type type) {
        const Vec2 at{event.tfinger.x * static_cast<float>(renderSize_.width),
                      event.tfinger.y * static_cast<float>(renderSize_.height)};
        return InputEvent{type, at};
    };
    switch (event.type) {
        case SDL_QUIT: return InputEvent{Type::Quit, {}};
        case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Type::FocusLost, {}};
        case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Type::FocusGained, {}};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Type::FocusLost, {}};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Type::FocusGained, {}};
            return {};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return {};
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                              WindowToRender(static_cast<float>(event.button.x), static_cast<float>(event.button.y))};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
            return InputEvent{Type::PointerMove,
                              WindowToRender(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))};
        // Multi-touch is off: the first finger down is the pointer until it
        // lifts, and every other finger is ignored.
        case SDL_FINGERDOWN:
            if (finger_) return {};
            finger_ = event.tfinger.fingerId;
            return finger(Type::PointerDown);
        case SDL_FINGERMOTION:
            if (finger_ != event.tfinger.fingerId) return {};
            return finger(Type::PointerMove);
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) return {};
            finger_.reset();
            return finger(Type::PointerUp);
        default: return {};
    }
}

Vec2 Display::WindowToRender(float x, float y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) return {x, y};
    return {x * static_cast<float>(renderSize_.width) / static_cast<float>(width),
            y * static_cast<float>(renderSize_.height) / static_cast<float>(height)};
}

}  // namespace platform
