/*
 * Maps the type names used in prefabs to the game's interface components and fills their fields
 * from JSON. Each registration pairs a name with a reader that runs on a component of that type.
 * Readers follow one pattern: Shared for managers and services, ObjectRef for components on other
 * objects, Asset for sprites and prefabs, and Read for plain values. The two pop-up readers first
 * call ReadBasePopUp for the part they inherit. The key strings are the content format, so
 * renaming one means changing the prefabs too.
 */
#include "ui/GameUiComponents.h"

#include "platform/content/ContentReader.h"
#include "platform/graphics/Sprite.h"
#include "ui/AlphaImage.h"
#include "ui/ButtonController.h"
#include "ui/HiddenAtRest.h"
#include "ui/LoadingScene.h"
#include "ui/LocalizeStyle.h"
#include "ui/OrvexProgressBar.h"
#include "ui/PromotedGame.h"
#include "ui/RateUsPopup.h"
#include "ui/SettingsPanel.h"
#include "ui/StarItem.h"
#include "ui/StarsBar.h"
#include "ui/ZunPromoPrefab.h"
#include "ui/ZunPromoTemplate.h"

namespace rubout {

// BasePopUp names this function as a friend, which lets it set the protected handle; a reader
// lambda for a derived pop-up has no such access. A new pop-up type has to call it in its own
// reader, or its canvas group stays unset.
void ReadBasePopUp(BasePopUp& popUp, const nlohmann::json& fields, platform::ContentReader& in) {
    in.ObjectRef(fields, "_canvasGroup", popUp._canvasGroup);
}

namespace {

// Turns the optional "textType" word into the enum. Without the key, TYPE keeps the value the
// component was constructed with.
void ReadTextType(const nlohmann::json& fields, platform::ContentReader& in, TextType& type) {
    if (!platform::ContentReader::Find(fields, "textType")) return;
    std::string name;
    in.Read(fields, "textType", name);
    // The comparison is exact, so "header" in lower case is reported as an error, just like an
    // unknown word.
    if (name == "Header") {
        type = TextType::Header;
    } else if (name == "Description") {
        type = TextType::Description;
    } else {
        // The failure names the key and the accepted words; TYPE is not assigned on this path.
        in.Fail("textType", "must be \"Header\" or \"Description\"");
    }
}

}  // namespace

void RegisterGameUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<ButtonController>(
        "ButtonController", [](ButtonController& button, const nlohmann::json& fields, platform::ContentReader& in) {
            // The button holds the hub as a plain pointer and does not own it. Click tests it for
            // null, so without a hub the click still raises OnClicked but plays no sound event.
            button.m_eventManager = in.Shared<EventManager>(fields, "m_eventManager");
            in.ObjectRef(fields, "m_button", button.m_button);
            // Both sprites are held by shared pointers, so the one not on display stays loaded and
            // SetOnOffSprite can switch to it at once.
            button.onStateSprite = in.Asset<platform::Sprite>(fields, "onStateSprite");
            button.offStateSprite = in.Asset<platform::Sprite>(fields, "offStateSprite");
        });
    registry.Register<AlphaImage>("AlphaImage",
                                  [](AlphaImage& cover, const nlohmann::json& fields, platform::ContentReader& in) {
                                      in.ObjectRef(fields, "image", cover.image);
                                  });
    // No reader is needed: the component has no content fields and looks up its RectTransform and
    // CanvasGroup on its own object.
    registry.Register<HiddenAtRest>("HiddenAtRest");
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
            // Requested as a ConsentSource, so the panel depends on that interface and not on the
            // SDK's concrete type.
            panel.consent = in.Shared<platform::ConsentSource>(fields, "consent");
        });
    registry.Register<LoadingScene>(
        "LoadingScene", [](LoadingScene& scene, const nlohmann::json& fields, platform::ContentReader& in) {
            // LoadingScene checks this pointer every frame; while it is null the game scene is
            // never loaded.
            scene.sdk = in.Shared<platform::SdkInitialization>(fields, "sdk");
        });
    registry.Register<OrvexProgressBar>(
        "OrvexProgressBar", [](OrvexProgressBar& bar, const nlohmann::json& fields, platform::ContentReader& in) {
            bar.dataManager = in.Shared<DataManager>(fields, "dataManager");
            bar.configManager = in.Shared<ConfigManager>(fields, "configManager");
            bar.eventManager = in.Shared<EventManager>(fields, "eventManager");
            // This key matches the pop-ups' one, but the handle belongs to the bar itself, so it
            // is read here and not through ReadBasePopUp.
            in.ObjectRef(fields, "_canvasGroup", bar._canvasGroup);
            in.ObjectRef(fields, "m_progressBar", bar.m_progressBar);
            in.ObjectRef(fields, "m_label", bar.m_label);
            in.Read(fields, "localId", bar.localId);
            bar.catalogue = in.Shared<platform::ContentCatalogue>(fields, "catalogue");
            bar.sdk = in.Shared<platform::SdkInitialization>(fields, "sdk");
            bar.localizedTexts = in.Shared<platform::LocalizedTextSource>(fields, "localizedTexts");
        });
    registry.Register<LocalizeStyle>(
        "LocalizeStyle", [](LocalizeStyle& style, const nlohmann::json& fields, platform::ContentReader& in) {
            style.dataManager = in.Shared<DataManager>(fields, "dataManager");
            // The text type goes through the helper because JSON holds a word where the component
            // holds an enum.
            ReadTextType(fields, in, style.textType);
            in.Read(fields, "localizationId", style.localizationId);
            style.localizedTexts = in.Shared<platform::LocalizedTextSource>(fields, "localizedTexts");
        });
    registry.Register<RateUsPopup>(
        "RateUsPopup", [](RateUsPopup& popUp, const nlohmann::json& fields, platform::ContentReader& in) {
            // Fills the inherited canvas group, which PopUpAnimCoroutine fades; the remaining
            // lines read only what this pop-up adds.
            ReadBasePopUp(popUp, fields, in);
            popUp._eventManager = in.Shared<EventManager>(fields, "_eventManager");
            in.ObjectRef(fields, "m_stars", popUp.m_stars);
            in.ObjectRef(fields, "m_rateButton", popUp.m_rateButton);
            in.ObjectRef(fields, "m_closeButton", popUp.m_closeButton);
            in.ObjectRef(fields, "headerText", popUp.headerText);
            in.Read(fields, "headerId", popUp.headerId);
            in.ObjectRef(fields, "rateUsText", popUp.rateUsText);
            in.Read(fields, "rateUsId", popUp.rateUsId);
            popUp.localizedTexts = in.Shared<platform::LocalizedTextSource>(fields, "localizedTexts");
            popUp.application = in.Shared<platform::Application>(fields, "application");
        });
    registry.Register<StarsBar>("StarsBar",
                                [](StarsBar& bar, const nlohmann::json& fields, platform::ContentReader& in) {
                                    // Takes an array of object paths, unlike the single path that
                                    // ObjectRef reads.
                                    in.ObjectRefs(fields, "m_stars", bar.m_stars);
                                });
    registry.Register<StarItem>("StarItem",
                                [](StarItem& star, const nlohmann::json& fields, platform::ContentReader& in) {
                                    star.m_emptySprite = in.Asset<platform::Sprite>(fields, "m_emptySprite");
                                    star.m_fullSprite = in.Asset<platform::Sprite>(fields, "m_fullSprite");
                                    in.Read(fields, "m_defaultState", star.m_defaultState);
                                });
    registry.Register<ZunPromoPrefab>(
        "ZunPromoPrefab", [](ZunPromoPrefab& popUp, const nlohmann::json& fields, platform::ContentReader& in) {
            ReadBasePopUp(popUp, fields, in);
            popUp._eventManager = in.Shared<EventManager>(fields, "_eventManager");
            in.ObjectRef(fields, "videoPlayer", popUp.videoPlayer);
            in.ObjectRef(fields, "m_playButton", popUp.m_playButton);
            in.ObjectRef(fields, "m_closeButton", popUp.m_closeButton);
            // The pop-up takes only the store address from the promoted game's settings. If the
            // lookup gives null, the path keeps its constructed value.
            if (const PromotedGame* promoted = in.Shared<PromotedGame>(fields, "promotedGame"))
                popUp._googlePlayPath = promoted->storeAddress;
            popUp.application = in.Shared<platform::Application>(fields, "application");
        });
    registry.Register<ZunPromoTemplate>(
        "ZunPromoTemplate", [](ZunPromoTemplate& holder, const nlohmann::json& fields, platform::ContentReader& in) {
            holder.uiManager = in.Shared<UiManager>(fields, "uiManager");
            // Names a prefab asset and not an object in the scene, so the holder refers to a
            // template instead of a built pop-up.
            holder.zunPromoPopUp = in.Asset<platform::PrefabAsset>(fields, "zunPromoPopUp");
        });
}

}  // namespace rubout
