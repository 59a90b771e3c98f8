/*
 * Maps canvas units to screen pixels and keeps the list of enabled canvases from which the draw
 * order is built. The screen size and safe insets are shared by all canvases, so one SetScreenSize
 * call changes what ScaleFactor() and Size() return for each of them.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/SceneObject.h"

namespace platform {
namespace {

// The design's default render size, until the engine says otherwise.
PixelSize g_screenSize{540, 960};
float g_safeTop = 0, g_safeBottom = 0;

// In enable order, which breaks ties between equal sorting orders.
std::vector<Handle<Canvas>>& EnabledCanvases() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

}  // namespace

float Canvas::ScaleFactor() const {
    const PixelSize screen = g_screenSize;
    // A side of zero or less would break the logarithms below and the division in Size().
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.width <= 0 || screen.height <= 0)
        return 1.0f;
    const float byWidth = static_cast<float>(screen.width) / referenceResolution_.x;
    const float byHeight = static_cast<float>(screen.height) / referenceResolution_.y;
    if (expand_) return std::min(byWidth, byHeight);
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    // On a 1080 x 3840 screen with the default reference the ratios are 1 and 2: match 0 gives 1,
    // match 1 gives 2, and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

Vec2 Canvas::Size() const {
    const float scale = ScaleFactor();
    return {static_cast<float>(g_screenSize.width) / scale, static_cast<float>(g_screenSize.height) / scale};
}

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent, so the canvas's own enabled flag plays no part, and a
    // disabled canvas above does not count.
    for (const SceneObject* object = GetObject().Parent(); object; object = object->Parent())
        for (const Canvas* canvas : object->GetComponents<Canvas>())
            if (canvas->IsEnabled()) return false;
    return true;
}

void Canvas::SetScreenSize(PixelSize size) { g_screenSize = size; }

PixelSize Canvas::ScreenSize() { return g_screenSize; }

void Canvas::SetSafeInsets(float top, float bottom) {
    g_safeTop = std::max(0.0f, top);
    g_safeBottom = std::max(0.0f, bottom);
}

float Canvas::SafeTop() { return g_safeTop; }

float Canvas::SafeBottom() { return g_safeBottom; }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    auto& enabled = EnabledCanvases();
    // Dead handles go first, since the loop below dereferences each one.
    std::erase_if(enabled, [](const Handle<Canvas>& canvas) { return !canvas.IsAlive(); });
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& canvas : enabled)
        if (canvas->IsRootCanvas()) roots.push_back(canvas.Get());
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return roots;
}

void Canvas::OnEnabled() { EnabledCanvases().emplace_back(this); }

void Canvas::OnDisabled() { std::erase(EnabledCanvases(), Handle<Canvas>(this)); }

}  // namespace platform
