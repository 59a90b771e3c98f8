#include "ui/GameUiComponents.h"

#include "platform/content/ContentReader.h"
#include "platform/graphics/Sprite.h"
#include "ui/AlphaImage.h"
#include "ui/ButtonController.h"

namespace rubout {

void ReadBasePopUp(BasePopUp& popUp, const nlohmann::json& fields, platform::ContentReader& in) {
    in.ObjectRef(fields, "_canvasGroup", popUp._canvasGroup);
}

void RegisterGameUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<ButtonController>(
        "ButtonController", [](ButtonController& button, const nlohmann::json& fields, platform::ContentReader& in) {
            button.m_eventManager = in.Shared<EventManager>(fields, "m_eventManager");
            in.ObjectRef(fields, "m_button", button.m_button);
            button.onStateSprite = in.Asset<platform::Sprite>(fields, "onStateSprite");
            button.offStateSprite = in.Asset<platform::Sprite>(fields, "offStateSprite");
        });
    registry.Register<AlphaImage>("AlphaImage",
                                  [](AlphaImage& cover, const nlohmann::json& fields, platform::ContentReader& in) {
                                      in.ObjectRef(fields, "image", cover.image);
                                  });
}

}  // namespace rubout
