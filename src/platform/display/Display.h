// Display: the window (or its headless stand-in), the GL context and the
// render device that draws into it.
//
// What it offers:
//   - Open: SDL video with a window titled "Rubout" sized to the render
//     size, or headless through SDL's "offscreen" driver and an EGL context
//     on Mesa's software rasteriser, with no X server; either way a
//     GlRenderDevice whose frame has the render size;
//   - OpenNull: the null render device and no SDL video at all, for logic
//     tests;
//   - Present: the frame scaled onto the window and swapped (headless: only
//     waits for the GPU, so the frame is complete);
//   - SaveScreenshot: the frame as a PNG file;
//   - PollEvents: pointer and quit events since the last call, in render
//     pixels from the top-left corner. A window the player resizes gets a
//     frame of its new drawable size, so the picture is laid out for its
//     new shape instead of being stretched.
// Depends on SDL2, SDL2_image and render/; the header carries no SDL type.
// Main thread only; one Display at a time (it owns SDL's video subsystem).
#pragma once

#include "platform/display/InputEvent.h"
#include "platform/render/RenderDevice.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace platform {

class GlRenderDevice;

struct DisplayOptions {
    bool headless = false;
    PixelSize renderSize{540, 960};
    std::string title = "Rubout";
    // Where the render device keeps its program binaries (see
    // GlProgramCache); empty: every shader is compiled.
    std::filesystem::path programCache{};
};

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Display {
public:
    // Throws DisplayError when no window or GL context can be had.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    static std::unique_ptr<Display> OpenNull(PixelSize renderSize);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    RenderDevice& GetDevice() { return *device_; }
    PixelSize GetRenderSize() const { return renderSize_; }
    bool IsHeadless() const { return headless_; }

    void Present();
    // Throws std::runtime_error naming PATH when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& path);
    std::vector<InputEvent> PollEvents();

private:
    Display(PixelSize renderSize, bool headless);
    void CreateWindowAndContext(const DisplayOptions& options);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    void FollowWindowSize();
    Vec2 WindowToRender(float x, float y) const;

    PixelSize renderSize_;
    bool headless_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    GlRenderDevice* glDevice_ = nullptr;  // device_ when it is the GL one
    std::unique_ptr<RenderDevice> device_;
    // The finger that acts as the pointer; others are ignored until it lifts.
    std::optional<std::int64_t> finger_;
};

}  // namespace platform
