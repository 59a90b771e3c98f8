/*
 * Runs the inherited fade as a routine on the pop-up itself and switches the circle in the same
 * call, so the circle stops as the fade-out begins, not when it ends.
 */
#include "services/ConnectionPopUp.h"

namespace rubout {

void ConnectionPopUp::OnCreated() {
    if (ButtonController* ok = okButton.Get()) ok->OnClicked.Attach(*this, &ConnectionPopUp::Hide);
}

void ConnectionPopUp::Show() {
    StartRoutine(PopUpAnimCoroutine(true, nullptr), "ConnectionPopUp.Show");
    if (SmallAnimation* circle = animCircle.Get()) circle->SetEnabled(true);
}

void ConnectionPopUp::Hide() {
    StartRoutine(PopUpAnimCoroutine(false, nullptr), "ConnectionPopUp.Hide");
    if (SmallAnimation* circle = animCircle.Get()) circle->SetEnabled(false);
}

}  // namespace rubout
