// HouseAdvert: the full-screen rewarded advert the SDK draws itself, a promo
// for our own game.
//
// What it offers: Open builds it at the root of a scene on its own canvas,
// above every canvas of the game, and starts it: an animated picture (an
// eraser rubs a cloud off a smiling sun, over and over), the title, a
// countdown of the seconds left, a progress bar and a close button. The
// backdrop covers the screen and takes every tap, so nothing of the game
// behind it can be touched. It ends once: watched for its whole duration
// (unscaled time, so fixed-step runs are exact) it closes itself and
// reports true; closed early with the button (or Close) it reports false.
// The report runs on the main thread, from the frame or the tap that ended
// it; the object is then destroyed at the end of the frame. Destroyed any
// other way it reports nothing.
//
// Depends on: runtime (Component, Scene, Runtime), ui (Canvas, Image,
// Button, TextLabel, RectTransform), HouseAdvertArt.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace platform {

class Button;
class Font;
class HouseAdvertArt;
class Image;
class Scene;
class SceneObject;
class TextLabel;

class HouseAdvert final : public Component {
public:
    static constexpr std::string_view ObjectName = "House Advert";
    // Above anything the game's content uses.
    static constexpr int SortingOrder = 32000;

    struct Look {
        std::shared_ptr<Font> font;  // none: no texts drawn
        HouseAdvertArt* art = nullptr;  // none: plain shapes
    };

    static HouseAdvert& Open(Scene& scene, float durationSeconds, const Look& look,
                             std::function<void(bool rewarded)> closed);

    float Remaining() const;
    // The player gave up: no reward.
    void Close() { End(false); }
    Button& CloseButton() const { return *closeButton_; }
    const TextLabel& Countdown() const { return *countdown_; }

protected:
    void OnUpdate() override;

private:
    HouseAdvert() = default;
    friend class SceneObject;

    void Build(const Look& look);
    void ShowTime();
    void Animate();
    void End(bool rewarded);

    float duration_ = 0;
    double openedAt_ = 0;
    float elapsed_ = 0;
    bool ended_ = false;
    std::function<void(bool)> closed_;
    Button* closeButton_ = nullptr;
    TextLabel* countdown_ = nullptr;
    Image* progress_ = nullptr;
    Image* cloud_ = nullptr;
    SceneObject* eraser_ = nullptr;
    SceneObject* sun_ = nullptr;
};

}  // namespace platform
