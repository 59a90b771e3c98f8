/*
 * Checks one instantiated stage against the rules that the erasing game relies on and returns the
 * faults in the order found. The general conventions come first; the sprite, text, language,
 * decoration and background checks follow and depend on the root's StageComponent. Most checks
 * record a fault and carry on, so a single run shows as many problems as possible. The stage
 * itself is only read.
 */
#include "validate/StageRules.h"

#include <fmt/format.h>

#include "core/LanguageSlot.h"
#include "core/LevelWithLocalizeText.h"
#include "core/ScreenBand.h"
#include "core/StageComponent.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "validate/DecorationRules.h"

namespace rubout::validate {
namespace {

using platform::Handle;
using platform::SceneObject;
using platform::SpriteRenderer;

// Works on one root for the length of one CheckStage call. Both members are references, so the
// root and the list must outlive it.
class StageChecker {
public:
    StageChecker(const SceneObject& root, std::vector<StageFault>& faults) : root_(root), faults_(faults) {}

    void Fault(const SceneObject& object, std::string rule) { faults_.push_back({object.Path(), std::move(rule)}); }

    // The sprite conventions of one erasable object; its child rules are StageConventions'.
    void ErasableSprite(const Handle<SpriteRenderer>& object, const std::string& field) {
        // An empty handle is passed over here because there is no object to inspect; this function
        // checks just the sprite of a renderer that exists.
        if (!object) return;
        const SpriteRenderer& renderer = *object;
        const auto& sprite = renderer.GetSprite();
        // Returns early because the pivot, scale and rectangle below are all read from the sprite.
        // Those three are independent of each other, so one sprite can break several at once.
        if (!sprite) return Fault(renderer.GetObject(), fmt::format("{} shows no sprite", field));
        const platform::Vec2 pivot = sprite->Pivot();
        // An exact comparison is fine, since 0.5 has an exact float representation; a pivot of
        // 0.49 is reported, however small the shift on screen.
        if (pivot.x != 0.5f || pivot.y != 0.5f)
            Fault(renderer.GetObject(), fmt::format("{}: the sprite's pivot is ({}, {}), not its centre", field,
                                                    pivot.x, pivot.y));
        if (sprite->PixelsPerUnit() != 100)
            Fault(renderer.GetObject(), fmt::format("{}: the sprite has {} pixels per unit, not 100", field,
                                                    sprite->PixelsPerUnit()));
        // A sprite cut from the middle of a larger texture fails here, for instance one starting
        // at (64, 0), even when its pivot and scale are right.
        const platform::Rect rect = sprite->GetRect();
        if (rect.x != 0 || rect.y != 0)
            Fault(renderer.GetObject(), fmt::format("{}: the sprite's rectangle starts at ({}, {}), not at the "
                                                    "texture's origin",
                                                    field, rect.x, rect.y));
    }

    void Localized(const StageComponent& stage, const LevelWithLocalizeText& options) {
        if (!stage.hasAdditionalOptions)
            Fault(root_, "LevelWithLocalizeText is on the root but hasAdditionalOptions is off, so it never runs");
        // A wrong length is reported, but the loops below go by the real size of each list, so the
        // entries present are still checked and none beyond the end is read.
        const auto count = static_cast<std::size_t>(LanguageSlotCount);
        if (options.erasingObjPerLanguage.size() != count)
            Fault(root_, fmt::format("erasingObjPerLanguage has {} entries, not one per language slot ({})",
                                     options.erasingObjPerLanguage.size(), count));
        if (options.nonPlayObjPerLanguage.size() != count)
            Fault(root_, fmt::format("nonPlayObjPerLanguage has {} entries, not one per language slot ({})",
                                     options.nonPlayObjPerLanguage.size(), count));
        for (std::size_t slot = 0; slot < options.erasingObjPerLanguage.size(); ++slot) {
            // The slot number goes into the field name so that faults in different languages can
            // be told apart, as in erasingObjPerLanguage[2].
            const std::string field = fmt::format("erasingObjPerLanguage[{}]", slot);
            if (auto fault = CheckErasableObject(root_, options.erasingObjPerLanguage[slot], field))
                faults_.push_back(std::move(*fault));
            ErasableSprite(options.erasingObjPerLanguage[slot], field);
        }
        for (std::size_t slot = 0; slot < options.nonPlayObjPerLanguage.size(); ++slot)
            if (!options.nonPlayObjPerLanguage[slot])
                Fault(root_, fmt::format("nonPlayObjPerLanguage[{}] is not set", slot));
    }

    // Every object the player rubs or must not rub, in every language.
    std::set<const SceneObject*> ObjectsToErase(const StageComponent& stage) const {
        // A set, because the same object can be reached by more than one route, for example as a
        // listed object and again below a decoy parent. The pointers stay valid only as long as
        // the stage's tree does.
        std::set<const SceneObject*> objects;
        const auto addRenderers = [&](const std::vector<Handle<SpriteRenderer>>& renderers) {
            for (const auto& renderer : renderers)
                if (renderer) objects.insert(&renderer->GetObject());
        };
        // Takes the parent object of a group of decoys and adds the objects with a sprite
        // renderer, since those are what the player can see and rub. A null parent adds nothing.
        const auto addDecoys = [&](const SceneObject* decoys) {
            if (!decoys) return;
            for (const SpriteRenderer* decoy : decoys->GetComponentsInChildren<SpriteRenderer>(true))
                objects.insert(&decoy->GetObject());
        };
        addRenderers(stage.arrayOfErasingObjects);
        addDecoys(stage.nonPlayableErasingObjects.Get());
        // The fourth child of an erasable object, index 3, holds decoys of its own. It is
        // optional: with three children or fewer there is no index 3, and asking for it would be
        // out of range.
        for (const auto& erasable : stage.arrayOfErasingObjects)
            if (erasable && erasable->GetObject().ChildCount() > 3) addDecoys(&erasable->GetObject().Child(3));
        // The lists for all languages are joined, not just those for one, so a decoration that
        // clashes in a single language is still caught.
        if (const auto* options = root_.GetComponent<LevelWithLocalizeText>()) {
            addRenderers(options->erasingObjPerLanguage);
            for (const auto& decoys : options->nonPlayObjPerLanguage) addDecoys(decoys.Get());
        }
        return objects;
    }

    void Texts(const StageComponent& stage, const TaskTexts& texts) {
        const TextIds& englishTexts = texts.english;
        // The order matters: an empty id is reported before any lookup, and the optional set of
        // English ids is tested before it is dereferenced.
        if (stage.localizeID.empty()) {
            Fault(root_, "localizeID is empty");
        } else if (!englishTexts) {
            Fault(root_, fmt::format("localizeID \"{}\" cannot be checked: localization/en.json is missing",
                                     stage.localizeID));
        } else if (!englishTexts->contains(stage.localizeID)) {
            Fault(root_, fmt::format("localizeID \"{}\" is not in localization/en.json", stage.localizeID));
        }
        // An empty id already has its fault; going on would add one more for each translation.
        if (stage.localizeID.empty()) return;
        // Runs even when the English text is absent, so gaps in the translations show up in the
        // same run.
        for (const auto& [language, ids] : texts.translations)
            if (!ids.contains(stage.localizeID))
                Fault(root_, fmt::format("localizeID \"{}\" has no {} text (localization/{}.json)", stage.localizeID,
                                         language, language));
    }

    void Stage(const TaskTexts& texts) {
        // Needs no StageComponent, so it comes before the lookup; if the component is missing, the
        // faults from this call are the whole result.
        for (StageFault& fault : CheckStageConventions(root_)) faults_.push_back(std::move(fault));
        const auto* stage = root_.GetComponent<StageComponent>();
        if (!stage) return;
        // The index goes into the field name, which tells apart several objects that break the
        // same rule.
        for (std::size_t i = 0; i < stage->arrayOfErasingObjects.size(); ++i)
            ErasableSprite(stage->arrayOfErasingObjects[i], fmt::format("arrayOfErasingObjects[{}]", i));

        if (const SceneObject* hidden = stage->disableWhenErased.Get()) {
            // Compares the direct parent only: Root/Hidden passes, Root/Group/Hidden does not,
            // though both are inside the stage.
            if (hidden->Parent() != &root_)
                Fault(*hidden, "disableWhenErased must be a direct child of the root (its parent is the stage's root "
                               "for the erasing game)");
        } else {
            Fault(root_, "disableWhenErased is not set");
        }

        Texts(*stage, texts);
        if (const auto* options = root_.GetComponent<LevelWithLocalizeText>()) Localized(*stage, *options);
        // The set is gathered from the finished tree just before the walk, because the decoration
        // rules need to know about every erasable object and decoy, including those further down
        // the tree or in another language.
        for (StageFault& fault : CheckDecorations(root_, ObjectsToErase(*stage))) faults_.push_back(std::move(fault));
        Background();
    }

    // Tall phones show the background above and below the design band; it
    // must reach as far as a 20:9 screen sees.
    void Background() {
        const SceneObject* background = nullptr;
        // Looks at direct children only and stops at the first match, so a second child of the
        // same name is never examined.
        for (std::size_t i = 0; i < root_.ChildCount() && !background; ++i)
            if (root_.Child(i).Name() == ScreenBand::BackgroundName) background = &root_.Child(i);
        if (!background)
            return Fault(root_, fmt::format("no direct child named {} (the stage's background)", ScreenBand::BackgroundName));
        const auto* renderer = background->GetComponent<SpriteRenderer>();
        if (!renderer || !renderer->GetSprite()) return Fault(*background, "the background shows no sprite");
        const platform::Bounds box = renderer->GetBounds();
        // The required area is centred on the world origin, so half its size gives the limit on
        // each side. The background must reach all four; a picture that is large enough but
        // shifted to one side still fails.
        const platform::Vec2 half = ScreenBand::Bleed * 0.5f;
        // Half a pixel of slack for the rasteriser's rounding.
        constexpr float slack = 0.005f;
        // With a half width of 3, a left edge at -2.996 passes because it is not above -2.995,
        // while -2.99 is a fault. Reaching further out is fine on every side.
        if (box.Min().x > -half.x + slack || box.Max().x < half.x - slack || box.Min().y > -half.y + slack ||
            box.Max().y < half.y - slack)
            Fault(*background, fmt::format("the background covers x {:.2f}..{:.2f}, y {:.2f}..{:.2f} world units; it must "
                                           "cover at least {}x{} px centred on the band (x {:.1f}..{:.1f}, y {:.1f}..{:.1f})",
                                           box.Min().x, box.Max().x, box.Min().y, box.Max().y,
                                           ScreenBand::Bleed.x * ScreenBand::PixelsPerUnit,
                                           ScreenBand::Bleed.y * ScreenBand::PixelsPerUnit, -half.x, half.x, -half.y, half.y));
    }

private:
    const SceneObject& root_;
    std::vector<StageFault>& faults_;
};

}  // namespace

// The checker is a temporary that writes into the local list; an empty result means no rule was
// broken.
std::vector<StageFault> CheckStage(const SceneObject& root, const TaskTexts& texts) {
    std::vector<StageFault> faults;
    StageChecker(root, faults).Stage(texts);
    return faults;
}

}  // namespace rubout::validate
