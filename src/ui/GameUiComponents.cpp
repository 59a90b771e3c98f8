#include "ui/GameUiComponents.h"

#include "platform/content/ContentReader.h"
#include "platform/graphics/Sprite.h"
#include "ui/AlphaImage.h"
#include "ui/ButtonController.h"
#include "ui/SettingsPanel.h"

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
    registry.Register<SettingsPanel>(
        "SettingsPanel", [](SettingsPanel& panel, const nlohmann::json& fields, platform::ContentReader& in) {
            panel.m_eventManager = in.Shared<EventManager>(fields, "m_eventManager");
            panel.m_dataManager = in.Shared<DataManager>(fields, "m_dataManager");
            in.ObjectRef(fields, "m_settingsButton", panel.m_settingsButton);
            in.ObjectRef(fields, "m_vibroButton", panel.m_vibroButton);
            in.ObjectRef(fields, "m_soundButton", panel.m_soundButton);
            in.ObjectRef(fields, "m_musicButton", panel.m_musicButton);
            in.ObjectRef(fields, "m_gdprButton", panel.m_gdprButton);
            in.ObjectRef(fields, "m_debugButton", panel.m_debugButton);
            in.ObjectRef(fields, "m_buttonGroup", panel.m_buttonGroup);
            panel.consent = in.Shared<platform::ConsentSource>(fields, "consent");
        });
}

}  // namespace rubout
