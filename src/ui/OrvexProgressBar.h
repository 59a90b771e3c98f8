// OrvexProgressBar: the loading screen's bar and label, from the first frame
// of the run until the first stage has started.
//
// When it is created it keeps its object across scene loads (the loading
// screen stays up while the scene "Game" comes in), starts the content
// catalogue's initialisation, takes two progress sources (the catalogue's
// and the publisher SDK's initialisation), has ConfigManager choose the text
// style of the device language, and attaches to OnGameLoaded a handler that
// attaches HideLogoUi to OnLevelStarted of the event groups start-up has
// just made (an attachment made earlier would be lost when they are replaced).
//
// Before its first frame the label takes the localized text of localId (if
// the SDK knows one) and the style's font with its header material. Every
// frame the bar is filled to 0.8 x the average of the progress sources, so it
// stands at 0.8 when both are done and never passes it. The first stage's
// OnLevelStarted fades the whole screen out by 0.1 alpha per frame, the first
// step at once, and destroys the object one frame after the alpha reached 0;
// later stages find the handler gone.
//
// Depends on: core (DataManager, EventManager, LocalizationStyleConfig),
// levels (ConfigManager), the content catalogue, the SDK's initialisation and
// localized texts, the engine's canvas group, image and text label.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "levels/ConfigManager.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/LocalizedTextSource.h"
#include "platform/sdk/SdkInitialization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace rubout {

class OrvexProgressBar : public platform::Component {
public:
    // The bar's fill with every source complete.
    static constexpr float MaxFill = 0.8f;
    static constexpr float FadeStep = 0.1f;

    // Set in the scene, in declared order.
    DataManager* dataManager = nullptr;
    ConfigManager* configManager = nullptr;
    EventManager* eventManager = nullptr;
    platform::Handle<platform::CanvasGroup> _canvasGroup;
    platform::Handle<platform::Image> m_progressBar;
    platform::Handle<platform::TextLabel> m_label;
    std::string localId;
    // The engine's services the screen watches, set in the scene too.
    platform::ContentCatalogue* catalogue = nullptr;
    platform::SdkInitialization* sdk = nullptr;
    const platform::LocalizedTextSource* localizedTexts = nullptr;

    // Each returns a progress from 0 to 1; filled when the bar is created.
    std::vector<std::function<float()>> loaders;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void SetStyle();
    void HideLogoUi();
    platform::FrameRoutine AlphaImageAnim();
};

}  // namespace rubout
