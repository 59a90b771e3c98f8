/*
 * Walks a stage's object tree from the root down, parent before children, and records a fault for
 * each decoration that could do nothing or would disturb the erasing game. One checker object
 * carries the set of objects to erase and the fault list through the recursion. Membership in that
 * set is by address, so it must be collected from the same tree that is being walked.
 */
#include "validate/DecorationRules.h"

#include "decorations/BackLight.h"
#include "decorations/ElectroChainCrutch.h"
#include "decorations/SmallAnimation.h"
#include "decorations/TutorSkip.h"
#include "decorations/WinObjAnim.h"
#include "platform/graphics/SpriteRenderer.h"

namespace rubout::validate {
namespace {

using platform::SceneObject;

// Holds references to both the set and the list, so it must not outlive either; CheckDecorations
// uses it as a temporary within one statement.
class DecorationChecker {
public:
    DecorationChecker(const std::set<const SceneObject*>& objectsToErase, std::vector<StageFault>& faults)
        : objectsToErase_(objectsToErase), faults_(faults) {}

    void Object(const SceneObject& object) {
        // An object may carry several components of this type, and each is judged on its own, so
        // one object can give several faults.
        for (const SmallAnimation* animation : object.GetComponents<SmallAnimation>()) Animation(object, *animation);
        if (object.GetComponent<WinObjAnim>() && ToErase(object))
            Fault(object, "WinObjAnim moves an object to erase or a decoy; its rubbed part would stay behind");
        for (const BackLight* light : object.GetComponents<BackLight>()) {
            if (!light->lightMat) Fault(object, "BackLight.lightMat is not set");
            if (light->animationCurve.Length() == 0) Fault(object, "BackLight.animationCurve has no keys");
        }
        if (object.GetComponent<TutorSkip>()) {
            if (!object.GetComponent<platform::SpriteRenderer>())
                Fault(object, "TutorSkip: the object has no SpriteRenderer to hide");
            if (ToErase(object))
                Fault(object, "TutorSkip hides an object to erase while the finger is down, so it can never be rubbed");
        }
        for (const ElectroChainCrutch* crutch : object.GetComponents<ElectroChainCrutch>()) Crutch(object, *crutch);
        // The recursion has no regard for whether a child is active, so decorations on objects
        // that start switched off are checked too.
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Object(object.Child(i));
    }

private:
    void Fault(const SceneObject& object, std::string rule) { faults_.push_back({object.Path(), std::move(rule)}); }
    bool ToErase(const SceneObject& object) const { return objectsToErase_.contains(&object); }

    void Animation(const SceneObject& object, const SmallAnimation& animation) {
        using Type = SmallAnimation::AnimType;
        if (animation.speed == 0) Fault(object, "SmallAnimation.speed is 0, so nothing moves");
        // exactPos is the one routine exempt from needing a curve; every other type without keys
        // is a fault.
        if (animation._animType != Type::exactPos && animation.AnimationCurve.Length() == 0)
            Fault(object, "SmallAnimation.AnimationCurve has no keys");
        if (animation._animType == Type::colorAnim && !animation.SpriteRenderer)
            Fault(object, "SmallAnimation.SpriteRenderer is not set, so colorAnim does nothing");
        // colorAnim is the exception here, as it changes colour and leaves the object where the
        // rubbed part was laid out.
        if (animation._animType != Type::colorAnim && ToErase(object))
            Fault(object, "SmallAnimation moves an object to erase or a decoy; its rubbed part would stay behind");
    }

    void Crutch(const SceneObject& object, const ElectroChainCrutch& crutch) {
        // The checks run from the simplest to the widest and stop at the first fault, so each
        // crutch reports at most one. The later loops compare against the target and need it to be
        // set.
        const SceneObject* target = crutch.electroGameObj.Get();
        if (!target) return Fault(object, "ElectroChainCrutch.electroGameObj is not set");
        // Starts at the object itself and climbs to the root. For a crutch on Root/A/B, the
        // targets B, A and Root are refused, while a sibling such as Root/C passes.
        for (const SceneObject* above = &object; above; above = above->Parent())
            if (above == target)
                return Fault(object, "ElectroChainCrutch.electroGameObj is its own object or above it, so it would "
                                     "switch itself off for good");
        // Climbs from each erasable object instead of searching below the target. If the target is
        // Root/C and Root/C/D/E is to be erased, the climb E, D, C meets the target; an erasable
        // object that is itself the target matches on the first step.
        for (const SceneObject* erasable : objectsToErase_)
            for (const SceneObject* above = erasable; above; above = above->Parent())
                if (above == target)
                    return Fault(object, "ElectroChainCrutch.electroGameObj holds an object to erase or a decoy");
    }

    const std::set<const SceneObject*>& objectsToErase_;
    std::vector<StageFault>& faults_;
};

}  // namespace

std::vector<StageFault> CheckDecorations(const SceneObject& root, const std::set<const SceneObject*>& objectsToErase) {
    std::vector<StageFault> faults;
    DecorationChecker(objectsToErase, faults).Object(root);
    return faults;
}

}  // namespace rubout::validate
