/*
 * Raises a stage's closing and loading notifications in a fixed order.
 */
#include "core/ErasingEvents.h"

namespace rubout {

void ErasingEvents::FinishStage() {
    OnLevelFinished.Raise();
    LoadLevel.Raise();
}

void ErasingEvents::StartNextStage() { LoadLevel.Raise(); }

}  // namespace rubout
