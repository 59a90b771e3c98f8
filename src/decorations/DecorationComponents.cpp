/*
 * Maps content type names to component classes and copies JSON fields into them.
 * RegisterDecorationComponents hands the registry a reader for each type that has fields; a reader
 * only fills public members, and the components work out the rest in their own callbacks. Scene
 * links are read as object references, the light's material as an asset.
 */
#include "decorations/DecorationComponents.h"

#include "decorations/BackLight.h"
#include "decorations/ElectroChainCrutch.h"
#include "decorations/SmallAnimation.h"
#include "decorations/TutorSkip.h"
#include "decorations/WinObjAnim.h"
#include "platform/content/ContentReader.h"

namespace rubout {
namespace {

using Json = nlohmann::json;

void ReadSmallAnimation(SmallAnimation& animation, const Json& fields, platform::ContentReader& in) {
    using Type = SmallAnimation::AnimType;
    in.Read(fields, "AnimationCurve", animation.AnimationCurve);
    in.Read(fields, "speed", animation.speed);
    // These strings are the content format: renaming one here breaks the stage templates that use
    // it, while the enumerators can be renamed freely.
    in.ReadEnum(fields, "_animType",
                {{"zRot", Type::zRot},
                 {"xPos", Type::xPos},
                 {"yPos", Type::yPos},
                 {"colorAnim", Type::colorAnim},
                 {"exactPos", Type::exactPos},
                 {"scale", Type::scale}},
                animation._animType);
    in.Read(fields, "exactPos", animation.exactPos);
    in.Read(fields, "delayBeforeStart", animation.delayBeforeStart);
    // The animation checks this handle at each use; of its routines only colorAnim does nothing
    // without it.
    in.ObjectRef(fields, "SpriteRenderer", animation.SpriteRenderer);
    in.Read(fields, "deleteFirstKeyAfterStart", animation.deleteFirstKeyAfterStart);
}

}  // namespace

void RegisterDecorationComponents(platform::ComponentRegistry& registry) {
    registry.Register<SmallAnimation>("SmallAnimation", ReadSmallAnimation);
    registry.Register<WinObjAnim>("WinObjAnim", [](WinObjAnim& anim, const Json& fields, platform::ContentReader& in) {
        in.Read(fields, "finalPos", anim.finalPos);
    });
    registry.Register<BackLight>("BackLight", [](BackLight& light, const Json& fields, platform::ContentReader& in) {
        in.Read(fields, "animationCurve", light.animationCurve);
        in.Read(fields, "speed", light.speed);
        light.lightMat = in.Asset<platform::Material>(fields, "lightMat");
    });
    // No reader: it takes nothing from content and finds its sprite renderer on its own object at
    // start.
    registry.Register<TutorSkip>("TutorSkip");
    registry.Register<ElectroChainCrutch>(
        "ElectroChainCrutch", [](ElectroChainCrutch& crutch, const Json& fields, platform::ContentReader& in) {
            in.ObjectRef(fields, "electroGameObj", crutch.electroGameObj);
        });
}

}  // namespace rubout
