/*
 * Finds the label on its own object once at start, then styles it and, when there is an
 * identifier, writes its text. The label must be found first, since both later steps use it
 * unchecked. The two steps fail independently: without a style the text is still written.
 */
#include "ui/LocalizeStyle.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {
namespace {

// An empty string counts as blank, since all_of holds for an empty range. The characters are taken
// as unsigned because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void LocalizeStyle::OnStart() {
    _textLabel = GetObject().GetComponent<platform::TextLabel>();
    if (!_textLabel) {
        platform::Log::Error("LocalizeStyle on '{}': no text label on the object", GetObject().Path());
        return;
    }
    SetStyle();
    if (!IsBlank(localizationId)) SetLocalizedText();
}

void LocalizeStyle::SetStyle() {
    const LocalizationStyleConfig* style = dataManager ? dataManager->LocalizationConfig() : nullptr;
    if (!style) {
        platform::Log::Error("LocalizeStyle on '{}': no text style to take", GetObject().Path());
        return;
    }
    _textLabel->SetFont(style->fontAsset);
    if (textType == TextType::Header) _textLabel->SetMaterial(style->headerMat);
    if (textType == TextType::Description) _textLabel->SetMaterial(style->descMat);
}

void LocalizeStyle::SetLocalizedText() {
    if (!localizedTexts) {
        platform::Log::Error("LocalizeStyle on '{}': no localized texts set", GetObject().Path());
        return;
    }
    _textLabel->SetText(localizedTexts->GetLocalizedText(localizationId));
}

}  // namespace rubout
