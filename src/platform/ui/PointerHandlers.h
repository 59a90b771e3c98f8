// PointerHandlers: the small interfaces through which components hear from
// the event system.
//
// A component implements the ones it cares about next to its Component base
// (`class InteractableArea : public Component, public PointerDownHandler`).
// The event system delivers each event to every active, enabled component on
// the first object, from the hit element up through its parents, that has a
// handler for it, so a label on a button lets the button hear the press.
//   Down   the pointer went down over the element;
//   Up     the pointer that went down on it came up, wherever that was;
//   Click  it came up over the same element it went down on;
//   Enter / Exit  the pointer, while held, moved onto or off the element;
//   Drag   the pointer that went down on it moved while held.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace platform
