// UiComponents: the interface components as prefabs describe them.
//
// RegisterUiComponents adds Canvas, RectTransform, CanvasGroup, Image,
// TextLabel, Button, Slider, VerticalLayoutGroup and EventSystem to the
// content registry. Every
// field is optional; a missing one keeps the component's default:
//
//   { "type": "Canvas", "referenceResolution": [1080, 1920], "match": 0, "sortingOrder": 1 }
//   { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//     "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }      (scale and rotation: the object's transform)
//   { "type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true }
//   { "type": "Image", "sprite": "art/button.svg", "color": [1, 1, 1, 1], "raycastTarget": true,
//     "imageType": "Simple" | "Filled", "fillAmount": 1, "preserveAspect": false }
//   { "type": "TextLabel", "font": "Comfortaa", "text": "Level 1", "fontSize": 36,
//     "horizontal": "Left" | "Center" | "Right", "vertical": "Top" | "Middle" | "Bottom",
//     "wordWrap": true, "shrinkToFit": false, "minFontSize": 0, "color": [1, 1, 1, 1],
//     "raycastTarget": true, "material": <FontMaterial> }
//   { "type": "Button", "interactable": true, "targetGraphic": "Background",
//     "transition": "None" | "ColorTint", "normalColor": [...], "pressedColor": [...], "disabledColor": [...] }
//   { "type": "Slider", ...the Button fields but click..., "minValue": 0, "maxValue": 1, "value": 0,
//     "wholeNumbers": false, "fillRect": "Fill Area/Fill", "handleRect": "Handle Slide Area/Handle" }
//   { "type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "Upper" | "Lower" }
//   { "type": "EventSystem" }
// A FontMaterial is { "fill": [r, g, b, a], "outlineWidth": 0, "outlineColor": [...],
// "shadowOffset": [x, y], "shadowColor": [...] }; game types that hold font
// materials read them with the ReadValue below. Fonts are named as in the
// font manifest (content/fonts/fonts.json).
//
// Depends on: ui, content (ComponentRegistry, ContentReader), text (FontLibrary).
#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/TextLabel.h"

namespace platform {

// FONTS must outlive every template loaded through REGISTRY.
void RegisterUiComponents(ComponentRegistry& registry, FontLibrary& fonts);

void ReadValue(const nlohmann::json& j, FontMaterial& material);

}  // namespace platform
