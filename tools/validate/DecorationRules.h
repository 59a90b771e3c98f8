// DecorationRules: the decorations of a stage checked against what they need
// to do anything and against what the erasing game needs of its objects.
//
//   - SmallAnimation: a speed that is not 0; keys on a curve-driven routine;
//     colorAnim with its SpriteRenderer set; no motion (anything but
//     colorAnim) on an object to erase or a decoy, whose rubbed part is laid
//     out where the object stood when the stage was prepared;
//   - WinObjAnim: not on an object to erase or a decoy, for the same reason;
//   - BackLight: lightMat set and a curve with keys;
//   - TutorSkip: a SpriteRenderer on its object, which is not one to erase
//     (hidden while the finger is down, it could never be rubbed);
//   - ElectroChainCrutch: electroGameObj set, neither its own object nor one
//     above it (it would switch itself off for good) and holding nothing to
//     erase.
// References that name nothing never get here: the template fails to load,
// with the object and the field in the catalogue's message.
#pragma once

#include <set>
#include <vector>

#include "core/StageConventions.h"
#include "platform/runtime/SceneObject.h"

namespace rubout::validate {

// OBJECTS_TO_ERASE: the stage's objects to erase and decoys, in every language.
std::vector<StageFault> CheckDecorations(const platform::SceneObject& root,
                                         const std::set<const platform::SceneObject*>& objectsToErase);

}  // namespace rubout::validate
