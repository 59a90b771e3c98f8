// LocalizeStyle: gives a text label the look and the text of the device
// language.
//
// Before the label's first frame it takes the chosen style's font and, by
// textType, its header or its description material; a label with a text
// identifier also takes the localized text of that identifier. A label whose
// text is written by code (the task text, the level label) has an empty or
// white-space identifier and is only styled. A label made later (a pop-up)
// is styled before its own first frame; the style is fixed for the run.
//
// Depends on: core (DataManager, LocalizationStyleConfig), the SDK's
// localized texts, the engine's text label on the same object.
#pragma once

#include <string>

#include "core/DataManager.h"
#include "core/LocalizationStyleConfig.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/LocalizedTextSource.h"
#include "platform/ui/TextLabel.h"

namespace rubout {

class LocalizeStyle : public platform::Component {
public:
    // Set in the scene, in declared order.
    DataManager* dataManager = nullptr;
    TextType textType = TextType::Header;
    std::string localizationId;
    // The publisher SDK's texts.
    const platform::LocalizedTextSource* localizedTexts = nullptr;

protected:
    void OnStart() override;

private:
    void SetStyle();
    void SetLocalizedText();

    platform::Handle<platform::TextLabel> _textLabel;
};

}  // namespace rubout
