// Manager: what start-up knows of a manager.
//
// Managers are shared configuration assets that live for the whole run; each
// attaches its handlers to the event hub in Init. AppManager calls Init in the
// start-up order through this interface, so core/ never needs to see the
// folders above it where most managers live.
#pragma once

namespace rubout {

class Manager {
public:
    virtual ~Manager() = default;
    virtual void Init() = 0;
};

}  // namespace rubout
