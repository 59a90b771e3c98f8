// NotificationWith<T>: a Notification whose handlers receive a value (a
// slider's new value, say).
//
// The rules are Notification's (attach order, a raise works on the list as
// it began, a throwing handler ends the raise); on top of them every handler
// of one raise sees that raise's value, also when a handler raises again.
//
//   DragEnded.Attach(this, "SetLevel", [this](float value) { ... });
//   DragEnded.Raise(slider->Value());
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/runtime/Notification.h"

namespace platform {

template <class T>
class NotificationWith {
public:
    void Attach(const void* target, std::string_view operation, std::function<void(T)> call) {
        notification_.Attach(target, operation, [this, call = std::move(call)] { call(value_); });
    }
    void Detach(const void* target, std::string_view operation) { notification_.Detach(target, operation); }

    void Raise(T value) {
        // A nested raise hands its own value on and puts this one back.
        struct Restore {
            T& slot;
            T saved;
            ~Restore() { slot = std::move(saved); }
        } restore{value_, std::exchange(value_, std::move(value))};
        notification_.Raise();
    }

    std::size_t HandlerCount() const { return notification_.HandlerCount(); }

private:
    Notification notification_;
    T value_{};
};

}  // namespace platform
