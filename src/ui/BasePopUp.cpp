#include "ui/BasePopUp.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"

namespace rubout {
namespace {

constexpr float kShowStep = 0.05f;
constexpr float kHideStep = 0.1f;

}  // namespace

platform::FrameRoutine BasePopUp::PopUpAnimCoroutine(bool show, std::function<void()> callback) {
    if (show) {
        // Its art decodes side by side now; the first faded-in frame waits for what is not done.
        platform::PrefetchArt(GetObject());
        _canvasGroup->SetBlocksRaycasts(true);
        while (_canvasGroup->Alpha() < 1) {
            _canvasGroup->SetAlpha(_canvasGroup->Alpha() + kShowStep);
            co_await platform::NextFrame{};
        }
        _canvasGroup->SetInteractable(true);
    } else {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
        while (_canvasGroup->Alpha() > 0) {
            _canvasGroup->SetAlpha(_canvasGroup->Alpha() - kHideStep);
            co_await platform::NextFrame{};
        }
    }
    co_await platform::NextFrame{};
    if (callback) callback();
}

}  // namespace rubout
