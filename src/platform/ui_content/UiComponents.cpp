/*
 * Fills the interface components from the JSON fields of content files. RegisterUiComponents ties
 * each type name to a reader, and the readers share the helpers at the top: ReadInto for values
 * behind setters, ReadEnum for named choices, ReadGraphic and ReadSelectable for the fields of the
 * base classes. A field left out of the content leaves the component's current value in place.
 * Problems found here with names are reported through the ContentReader, while a malformed font
 * material throws.
 */
#include "platform/ui_content/UiComponents.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/content/ContentReader.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaAnchor.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Reads FIELD, when present, starting from CURRENT, and hands it to SET:
// the components keep their values behind setters.
template <class T, class Set>
void ReadInto(ContentReader& in, const Json& fields, std::string_view field, T current, Set&& set) {
    // The setter is not called for an absent field, so its side effects, such as marking a label
    // dirty, do not happen either.
    if (!ContentReader::Find(fields, field)) return;
    in.Read(fields, field, current);
    set(current);
}

// Maps a name to its enum value by an exact, case-sensitive match. When the name is not in the
// list, VALUE is left as it was and the failure lists the accepted names in the order given.
template <class E>
void ReadEnum(ContentReader& in, const Json& fields, std::string_view field,
              std::initializer_list<std::pair<std::string_view, E>> names, E& value) {
    if (!ContentReader::Find(fields, field)) return;
    std::string name;
    in.Read(fields, field, name);
    for (const auto& [candidate, meaning] : names)
        if (candidate == name) {
            value = meaning;
            return;
        }
    std::string known;
    // The separator goes before every name but the first, giving for example "None, ColorTint".
    for (const auto& [candidate, meaning] : names) known += (known.empty() ? "" : ", ") + std::string(candidate);
    in.Fail(field, fmt::format("\"{}\" is none of {}", name, known));
}

void ReadGraphic(Graphic& graphic, const Json& fields, ContentReader& in) {
    ReadInto(in, fields, "color", graphic.GetColor(), [&](Color c) { graphic.SetColor(c); });
    ReadInto(in, fields, "raycastTarget", graphic.RaycastTarget(), [&](bool on) { graphic.SetRaycastTarget(on); });
}

// Shared by Button and Slider. Interactable goes through ReadInto, while the transition and
// colours are copied out, changed and set back.
void ReadSelectable(Selectable& selectable, const Json& fields, ContentReader& in) {
    ReadInto(in, fields, "interactable", selectable.Interactable(), [&](bool on) { selectable.SetInteractable(on); });
    in.ObjectRef(fields, "targetGraphic", selectable.targetGraphic);
    Selectable::Transition transition = selectable.GetTransition();
    ReadEnum(in, fields, "transition",
             {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}}, transition);
    selectable.SetTransition(transition);
    // Starting from the present block lets content name just one colour; the other two are handed
    // back unchanged, and all three reach the element in one call.
    Selectable::ColorBlock colors = selectable.Colors();
    in.Read(fields, "normalColor", colors.normal);
    in.Read(fields, "pressedColor", colors.pressed);
    in.Read(fields, "disabledColor", colors.disabled);
    selectable.SetColors(colors);
}

void ReadCanvas(Canvas& canvas, const Json& fields, ContentReader& in) {
    ReadInto(in, fields, "referenceResolution", canvas.ReferenceResolution(),
             [&](Vec2 size) { canvas.SetReferenceResolution(size); });
    ReadInto(in, fields, "match", canvas.Match(), [&](float match) { canvas.SetMatch(match); });
    ReadInto(in, fields, "expand", canvas.Expand(), [&](bool expand) { canvas.SetExpand(expand); });
    ReadInto(in, fields, "sortingOrder", canvas.SortingOrder(), [&](int order) { canvas.SetSortingOrder(order); });
}

// Each field is read on its own, so content may give just some of them and the rest keep the
// values the rect already has.
void ReadRectTransform(RectTransform& rect, const Json& fields, ContentReader& in) {
    ReadInto(in, fields, "anchorMin", rect.AnchorMin(), [&](Vec2 v) { rect.SetAnchorMin(v); });
    ReadInto(in, fields, "anchorMax", rect.AnchorMax(), [&](Vec2 v) { rect.SetAnchorMax(v); });
    ReadInto(in, fields, "pivot", rect.Pivot(), [&](Vec2 v) { rect.SetPivot(v); });
    ReadInto(in, fields, "anchoredPosition", rect.AnchoredPosition(), [&](Vec2 v) { rect.SetAnchoredPosition(v); });
    ReadInto(in, fields, "sizeDelta", rect.SizeDelta(), [&](Vec2 v) { rect.SetSizeDelta(v); });
}

void ReadCanvasGroup(CanvasGroup& group, const Json& fields, ContentReader& in) {
    ReadInto(in, fields, "alpha", group.Alpha(), [&](float alpha) { group.SetAlpha(alpha); });
    ReadInto(in, fields, "interactable", group.Interactable(), [&](bool on) { group.SetInteractable(on); });
    ReadInto(in, fields, "blocksRaycasts", group.BlocksRaycasts(), [&](bool on) { group.SetBlocksRaycasts(on); });
}

void ReadImage(Image& image, const Json& fields, ContentReader& in) {
    ReadGraphic(image, fields, in);
    // The sprite is replaced only when the reader returns one; otherwise the image keeps the one
    // it has.
    if (auto sprite = in.Asset<Sprite>(fields, "sprite")) image.SetSprite(std::move(sprite));
    Image::Type type = image.GetType();
    ReadEnum(in, fields, "imageType", {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}}, type);
    image.SetType(type);
    ReadInto(in, fields, "fillAmount", image.FillAmount(), [&](float amount) { image.SetFillAmount(amount); });
    ReadInto(in, fields, "preserveAspect", image.PreserveAspect(), [&](bool on) { image.SetPreserveAspect(on); });
}

// Takes the font library as a further parameter, because content names a font by a string that has
// to be looked up there.
void ReadTextLabel(TextLabel& label, const Json& fields, ContentReader& in, FontLibrary& fonts) {
    ReadGraphic(label, fields, in);
    // Looked up only when the field is present, so a label without it keeps its font. A name the
    // library does not know is reported under "font".
    if (ContentReader::Find(fields, "font")) {
        std::string name;
        in.Read(fields, "font", name);
        auto font = fonts.Get(name);
        if (!font) in.Fail("font", fmt::format("no font named \"{}\" in the font manifest", name));
        label.SetFont(std::move(font));
    }
    // Begins with the label's current material, and the FontMaterial ReadValue below writes just
    // the parts that are present. Content giving only outlineWidth therefore need not repeat the
    // fill or shadow.
    ReadInto(in, fields, "material", label.Material(), [&](const FontMaterial& m) { label.SetMaterial(m); });
    ReadInto(in, fields, "text", label.Text(), [&](std::string text) { label.SetText(std::move(text)); });
    ReadInto(in, fields, "fontSize", label.FontSize(), [&](float size) { label.SetFontSize(size); });
    // Both alignments are read before the one SetAlignment call, which takes them as a pair; an
    // absent one goes back in with its current value.
    HorizontalAlign horizontal = label.Horizontal();
    VerticalAlign vertical = label.Vertical();
    ReadEnum(in, fields, "horizontal",
             {{"Left", HorizontalAlign::Left}, {"Center", HorizontalAlign::Center}, {"Right", HorizontalAlign::Right}},
             horizontal);
    ReadEnum(in, fields, "vertical",
             {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}},
             vertical);
    label.SetAlignment(horizontal, vertical);
    ReadInto(in, fields, "wordWrap", label.WordWrap(), [&](bool on) { label.SetWordWrap(on); });
    ReadInto(in, fields, "shrinkToFit", label.ShrinkToFit(), [&](bool on) { label.SetShrinkToFit(on); });
    ReadInto(in, fields, "minFontSize", label.MinFontSize(), [&](float size) { label.SetMinFontSize(size); });
}

void ReadSlider(Slider& slider, const Json& fields, ContentReader& in) {
    ReadSelectable(slider, fields, in);
    // The range first, so the value is clamped to the range it was authored for.
    ReadInto(in, fields, "wholeNumbers", slider.WholeNumbers(), [&](bool on) { slider.SetWholeNumbers(on); });
    ReadInto(in, fields, "minValue", slider.MinValue(), [&](float v) { slider.SetMinValue(v); });
    ReadInto(in, fields, "maxValue", slider.MaxValue(), [&](float v) { slider.SetMaxValue(v); });
    // With a range of 0..10 and a value of 5, reading the value before the range would clamp it to
    // the default maximum of 1. The value is set without raising OnValueChanged.
    ReadInto(in, fields, "value", slider.Value(), [&](float v) { slider.SetValueWithoutNotify(v); });
    in.ObjectRef(fields, "fillRect", slider.fillRect);
    in.ObjectRef(fields, "handleRect", slider.handleRect);
}

// Spacing and alignment are plain fields without setters, so they are read straight into the
// group; the next Arrange uses them.
void ReadVerticalLayoutGroup(VerticalLayoutGroup& group, const Json& fields, ContentReader& in) {
    in.Read(fields, "spacing", group.spacing);
    ReadEnum(in, fields, "childAlignment",
             {{"Upper", VerticalLayoutGroup::Alignment::Upper}, {"Lower", VerticalLayoutGroup::Alignment::Lower}},
             group.childAlignment);
}

}  // namespace

// Reads a material part by part into MATERIAL, leaving absent parts as they were. Anything but a
// JSON object is rejected as a whole. If a later part throws, the earlier ones have already been
// written.
void ReadValue(const nlohmann::json& j, FontMaterial& material) {
    if (!j.is_object()) ThrowValueMismatch("a font material object", j);
    // Generic over the value's type, so the same steps serve colours, lengths and the offset, each
    // through its own ReadValue overload.
    const auto part = [&j](const char* key, auto& value) {
        const auto found = j.find(key);
        // An explicit null counts as absent and keeps the current value.
        if (found == j.end() || found->is_null()) return;
        try {
            ReadValue(*found, value);
        } catch (const ContentValueError& e) {
            // Puts the part's key before the message, so an error in a nested value still tells
            // which part was wrong, as in "outlineWidth: " followed by the reason.
            throw ContentValueError(std::string(key) + ": " + e.what());
        }
    };
    part("fill", material.fill);
    part("outlineWidth", material.outlineWidth);
    part("outlineColor", material.outlineColor);
    part("shadowOffset", material.shadowOffset);
    part("shadowColor", material.shadowColor);
}

// The names given here are the type strings content has to use. SafeAreaAnchor and EventSystem are
// registered without a reader, so no fields are read for them here.
void RegisterUiComponents(ComponentRegistry& registry, FontLibrary& fonts) {
    registry.Register<Canvas>("Canvas", ReadCanvas);
    registry.Register<RectTransform>("RectTransform", ReadRectTransform);
    registry.Register<SafeAreaAnchor>("SafeAreaAnchor");
    registry.Register<CanvasGroup>("CanvasGroup", ReadCanvasGroup);
    registry.Register<Image>("Image", ReadImage);
    // The lambda adapts the four-parameter reader to the three-parameter form and holds FONTS by
    // reference, so the library must live as long as the registry may still build labels.
    registry.Register<TextLabel>("TextLabel", [&fonts](TextLabel& label, const Json& fields, ContentReader& in) {
        ReadTextLabel(label, fields, in, fonts);
    });
    // For a Button only the Selectable fields are read.
    registry.Register<Button>("Button", [](Button& button, const Json& fields, ContentReader& in) {
        ReadSelectable(button, fields, in);
    });
    registry.Register<Slider>("Slider", ReadSlider);
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", ReadVerticalLayoutGroup);
    registry.Register<EventSystem>("EventSystem");
}

}  // namespace platform
