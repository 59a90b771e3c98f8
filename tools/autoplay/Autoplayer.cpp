/*
 * Turns the game's state into pointer input, one list of events per frame. NextEvents takes the
 * front of the frames_ queue, and only when the queue is empty does Plan read the scene again and
 * fill it with a whole stroke, a tap or one idle frame. Wins arrive separately through the event
 * manager, once loading is over. The last win wanted starts a countdown that takes over from the
 * queue and ends in the quit callback.
 */
#include "autoplay/Autoplayer.h"

#include "autoplay/StrokePlanner.h"
#include "erasing/ErasingPointer.h"
#include "platform/base/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace rubout::autoplay {
namespace {

using platform::PointerEvent;
using platform::Vec2;

// The eraser sits one world unit above the finger.
constexpr float EraserAboveFinger = 1.0f;
// Frames after a stroke before the next: the game settles the outcome.
constexpr int FramesAfterStroke = 10;
// Frames between the last win asked for and the end of the run, so the win
// is shown (and can be shot) before the game quits.
constexpr int FramesToShowLastWin = 90;

template <class T>
T* FindInScenes() {
    platform::SceneManager& scenes = platform::Runtime::Get().Scenes();
    for (platform::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (T* found = scene->Root(i).GetComponentInChildren<T>()) return found;
    return nullptr;
}

// Walks both scenes depth first and does not filter out inactive objects, so callers check
// ActiveInHierarchy themselves. The stack pops what was pushed last, so among objects of the same
// name one under the persistent scene's last root is found first.
platform::SceneObject* FindObjectNamed(const std::string& name) {
    platform::SceneManager& scenes = platform::Runtime::Get().Scenes();
    std::vector<platform::SceneObject*> stack;
    for (platform::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i) stack.push_back(&scene->Root(i));
    while (!stack.empty()) {
        platform::SceneObject* object = stack.back();
        stack.pop_back();
        if (object->Name() == name) return object;
        for (std::size_t i = 0; i < object->ChildCount(); ++i) stack.push_back(&object->Child(i));
    }
    return nullptr;
}

const platform::SpriteRenderer* EraserRenderer() {
    const ErasingPointer* pointer = FindInScenes<ErasingPointer>();
    return pointer ? pointer->GetObject().GetComponent<platform::SpriteRenderer>() : nullptr;
}

// Half the eraser's width in world units: the brush of a stroke.
float BrushHalfSize() {
    const platform::SpriteRenderer* renderer = EraserRenderer();
    if (!renderer || !renderer->GetSprite()) return 0.5f;
    const platform::Sprite& sprite = *renderer->GetSprite();
    const Vec2 scale = renderer->GetTransform().LossyScale();
    // Pixels over pixels per unit, times scale, give world units: a 100 by 80 sprite at 100 pixels
    // per unit and scale 1 is 1.0 by 0.8, and the smaller side makes the half-size 0.4.
    const float width = sprite.GetRect().width / sprite.PixelsPerUnit() * scale.x;
    const float height = sprite.GetRect().height / sprite.PixelsPerUnit() * scale.y;
    return 0.5f * std::min(width, height);
}

// Half the box the game tests against block regions: the tilted eraser's
// bounds, wider than its brush.
Vec2 TouchHalfSize() {
    const platform::SpriteRenderer* renderer = EraserRenderer();
    return renderer ? renderer->GetBounds().extents.XY() : Vec2{};
}

platform::Bounds Zone(const platform::SpriteRenderer& renderer, const LevelData& level, std::size_t i) {
    platform::Bounds zone = renderer.GetBounds();
    // Either array may be shorter than the list of renderers; an object past its end goes without
    // that adjustment. Extents are half sizes, so an extension of 1 adds 0.5 on each side.
    if (i < level.OffsetPosArray.size()) zone.center = zone.center + level.OffsetPosArray[i];
    if (i < level.ExtendedZonesArray.size()) {
        zone.extents.x += level.ExtendedZonesArray[i].x * 0.5f;
        zone.extents.y += level.ExtendedZonesArray[i].y * 0.5f;
    }
    return zone;
}

platform::Bounds Overlap(const platform::Bounds& a, const platform::Bounds& b) {
    const platform::Vec3 min{std::max(a.Min().x, b.Min().x), std::max(a.Min().y, b.Min().y), 0};
    const platform::Vec3 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y), 0};
    // Boxes that do not meet would put max below min, so max is raised to min: x ranges 0 to 1 and
    // 2 to 3 collapse to zero width at x = 2.
    return platform::Bounds::FromMinMax(min, {std::max(min.x, max.x), std::max(min.y, max.y), 0});
}

}  // namespace

Autoplayer::Autoplayer(DataManager& data, EventManager& events, int levels, std::function<void()> quit,
                       std::string nextButton, std::string closeButton)
    : data_(data),
      events_(events),
      levels_(levels),
      quit_(std::move(quit)),
      nextButton_(std::move(nextButton)),
      closeButton_(std::move(closeButton)) {
    events_.OnGameLoaded.Attach(*this, &Autoplayer::OnGameLoaded);
}

Autoplayer::~Autoplayer() {
    // The handlers are bound to this object, so they are removed before it goes; the event manager
    // has to outlive the autoplayer.
    events_.OnGameLoaded.Detach(*this, &Autoplayer::OnGameLoaded);
    events_.erasingEvents.OnLevelWon.Detach(*this, &Autoplayer::OnLevelWon);
}

// Start-up replaces the stage-flow group, so wins can be heard only once it
// is over.
void Autoplayer::OnGameLoaded() { events_.erasingEvents.OnLevelWon.Attach(*this, &Autoplayer::OnLevelWon); }

void Autoplayer::OnLevelWon() {
    ++wins_;
    // The frame lets a script that follows the autoplayer (--input) time its taps.
    platform::Log::Info("autoplay: level won ({} so far) on frame {}", wins_,
                        platform::Runtime::Get().GetClock().FrameCount());
    // With levels_ at 3 the third win starts the countdown; at zero or less no win does.
    if (levels_ > 0 && wins_ >= levels_) framesToQuit_ = FramesToShowLastWin;
}

std::vector<PointerEvent> Autoplayer::NextEvents() {
    if (framesToQuit_ >= 0) {
        // The value is tested before it is lowered: set to 90, it gives 90 silent frames, then
        // quit_ is called on the 91st and -1 is left, meaning no countdown. Events still queued
        // are not sent meanwhile.
        if (framesToQuit_-- == 0) quit_();
        return {};
    }
    // Plan adds at least one frame, so when there is nothing to do this call uses up the idle
    // frame and the next one looks at the game afresh.
    if (frames_.empty()) Plan();
    if (frames_.empty()) return {};
    std::vector<PointerEvent> events = std::move(frames_.front());
    frames_.pop_front();
    return events;
}

void Autoplayer::Plan() {
    if (data_.GameSegment) {
        if (!PlanStroke()) Rest(1);
    } else if (!PlanCloseButtonTap() && !PlanNextButtonTap()) {
        Rest(1);
    }
}

bool Autoplayer::PlanStroke() {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return false;
    const LevelData& level = data_.levelData;
    // Each plan starts again at the first object, so one that is still enabled and active after a
    // stroke is rubbed again.
    for (std::size_t i = 0; i < level.ArrayOfErasingSpriteRenderers.size(); ++i) {
        const platform::SpriteRenderer* renderer = level.ArrayOfErasingSpriteRenderers[i].Get();
        if (!renderer || !renderer->IsEnabled() || !renderer->GetObject().ActiveInHierarchy()) continue;

        StrokeArea stroke;
        stroke.area = Overlap(renderer->GetBounds(), Zone(*renderer, level, i));
        stroke.brushHalfSize = BrushHalfSize();
        stroke.touchHalfSize = TouchHalfSize();
        if (level.BlockBounds)
            for (const auto& block : *level.BlockBounds)
                if (const platform::SpriteRenderer* box = block.Get()) stroke.blocked.push_back(box->GetBounds());

        // Qualified because the member function of the same name hides the planner's. The path
        // holds at least its points at the centre, which path.back() below relies on.
        const std::vector<Vec2> path = autoplay::PlanStroke(stroke);
        for (std::size_t p = 0; p < path.size(); ++p) {
            // An eraser point at y = 2.5 puts the finger at y = 1.5, and only then does the camera
            // turn it into screen coordinates.
            const platform::Vec3 finger{path[p].x, path[p].y - EraserAboveFinger, 0};
            const platform::Vec3 screen = camera->WorldToScreenPoint(finger);
            Queue(p == 0 ? PointerEvent::Kind::Down : PointerEvent::Kind::Move, {screen.x, screen.y});
        }
        const platform::Vec3 last = camera->WorldToScreenPoint({path.back().x, path.back().y - EraserAboveFinger, 0});
        Queue(PointerEvent::Kind::Up, {last.x, last.y});
        Rest(FramesAfterStroke);
        return true;
    }
    return false;
}

bool Autoplayer::PlanNextButtonTap() {
    platform::SceneObject* object = FindObjectNamed(nextButton_);
    if (!object || !object->ActiveInHierarchy()) return false;
    // The Button may sit on a child, but the RectTransform must be on the named object itself,
    // since QueueTap reads it from there.
    const auto* button = object->GetComponentInChildren<platform::Button>();
    const auto* rect = object->GetComponent<platform::RectTransform>();
    if (!button || !rect || !button->IsInteractable()) return false;
    QueueTap(*object);
    return true;
}

// Only a close button that is shown: opaque and taking the pointer.
bool Autoplayer::PlanCloseButtonTap() {
    platform::SceneObject* object = FindObjectNamed(closeButton_);
    if (!object || !object->ActiveInHierarchy()) return false;
    const auto* button = object->GetComponent<platform::Button>();
    const auto* image = object->GetComponent<platform::Image>();
    if (!button || !image || !button->IsInteractable() || !image->RaycastTarget() || image->GetColor().a < 1)
        return false;
    QueueTap(*object);
    return true;
}

void Autoplayer::QueueTap(const platform::SceneObject& object) {
    const auto corners = object.GetComponent<platform::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 40) and (300,
    // 120) give (200, 80). It is used as a screen point directly, without the camera conversion a
    // stroke needs.
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    Queue(PointerEvent::Kind::Down, centre);
    Queue(PointerEvent::Kind::Up, centre);
    Rest(FramesAfterStroke);
}

void Autoplayer::Queue(PointerEvent::Kind kind, Vec2 screen) { frames_.push_back({{kind, screen}}); }

void Autoplayer::Rest(int frames) {
    // Empty entries keep the queue filled, which holds off the next plan until they have been
    // handed out.
    for (int i = 0; i < frames; ++i) frames_.push_back({});
}

}  // namespace rubout::autoplay
