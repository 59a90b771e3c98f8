/*
 * Drives the loading bar from a list of progress functions gathered at creation, and removes the
 * screen when a level starts. Control passes through two events: the game-loaded handler attaches
 * HideLogoUi to the level-started event, and that starts the fade routine, which ends by
 * destroying the object.
 */
#include "ui/OrvexProgressBar.h"

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {
namespace {

constexpr const char* AttachHideOperation = "AttachHideLogoUi";

}  // namespace

void OrvexProgressBar::OnCreated() {
    platform::Runtime::Get().Scenes().KeepAcrossScenes(GetObject());
    if (catalogue) {
        catalogue->Initialize();
        // Once initialised, the catalogue counts as exactly 1, whatever its progress figure says.
        loaders.emplace_back([this] { return catalogue->IsInitialized() ? 1.0f : catalogue->InitializationProgress(); });
    }
    if (sdk) loaders.emplace_back([this] { return sdk->InitializationProgress(); });
    if (configManager) configManager->SetLocalizationStyle();
    if (eventManager) {
        // The handler is a lambda, so it is attached under a name, and OnDestroyed detaches it by
        // the same owner and name.
        eventManager->OnGameLoaded.Attach(this, AttachHideOperation, [this] {
            eventManager->erasingEvents.OnLevelStarted.Attach(*this, &OrvexProgressBar::HideLogoUi);
        });
    }
}

void OrvexProgressBar::OnStart() {
    if (localizedTexts && m_label && localizedTexts->HasLocalizedText(localId))
        m_label->SetText(localizedTexts->GetLocalizedText(localId));
    SetStyle();
}

void OrvexProgressBar::OnUpdate() {
    // The test for an empty list also keeps the average below from dividing by zero.
    if (!m_progressBar || loaders.empty()) return;
    float sum = 0;
    for (const auto& progress : loaders) sum += progress();
    // With one source at 1 and the other at 0.5, the fill is 0.8 * 1.5 / 2 = 0.6.
    m_progressBar->SetFillAmount(MaxFill * sum / static_cast<float>(loaders.size()));
}

void OrvexProgressBar::OnDestroyed() {
    if (!eventManager) return;
    eventManager->OnGameLoaded.Detach(this, AttachHideOperation);
    // Needed when the object goes before any level has started, as HideLogoUi would otherwise have
    // detached itself.
    eventManager->erasingEvents.OnLevelStarted.Detach(*this, &OrvexProgressBar::HideLogoUi);
}

void OrvexProgressBar::SetStyle() {
    const LocalizationStyleConfig* style = dataManager ? dataManager->LocalizationConfig() : nullptr;
    if (!style || !m_label) {
        platform::Log::Error("OrvexProgressBar: no text style or no label; the label keeps its look");
        return;
    }
    m_label->SetFont(style->fontAsset);
    m_label->SetMaterial(style->headerMat);
}

void OrvexProgressBar::HideLogoUi() {
    // Detached before the fade starts, so a later level start cannot run a second fade beside this
    // one.
    eventManager->erasingEvents.OnLevelStarted.Detach(*this, &OrvexProgressBar::HideLogoUi);
    StartRoutine(AlphaImageAnim(), "OrvexProgressBar fade-out");
}

platform::FrameRoutine OrvexProgressBar::AlphaImageAnim() {
    // Ten steps of 0.1 in float arithmetic leave a few millionths: that is 0.
    constexpr float Transparent = 1e-4f;
    // Without a canvas group the loop is skipped and the object is destroyed straight away.
    while (_canvasGroup && _canvasGroup->Alpha() > Transparent) {
        _canvasGroup->SetAlpha(_canvasGroup->Alpha() - FadeStep);
        co_await platform::NextFrame{};
    }
    platform::Runtime::Get().Scenes().Destroy(GetObject());
}

}  // namespace rubout
