// Notification: a parameterless multicast callback, the way managers talk.
//
// The rules everything relies on:
// - Attach appends; attaching the same handler twice makes it run twice.
// - Detach removes the LAST attached occurrence of an equal handler (same
//   target, same operation); detaching one that is not attached does nothing.
// - Raise calls the handlers in attach order, synchronously, and does nothing
//   when there are none. It works on the list as it was when the raise began:
//   attaching or detaching during a raise takes effect from the next raise.
// - A handler that throws ends the raise; the exception reaches the raiser.
//
// A handler bound to a scene object or component (a method of it, or an
// inline handler whose target is one) holds it by weak handle: once the
// target is destroyed the handler is skipped and dropped from the list, so
// a pop-up destroyed in play without detaching never calls into freed
// memory nor ends the raise for the handlers after it.
//
//   events.OnLevelWon.Attach(*this, &LevelManager::LevelNumRaising);
//   events.OnLevelWon.Attach(this, "ResetSegment", [this] { ... });  // inline
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/Object.h"

namespace platform {

class Notification {
public:
    template <class T>
    void Attach(T& target, void (T::*method)()) {
        Add({&target, MethodKey(method), Bind(target, method), OwnerOf(&target)});
    }
    template <class T>
    void Detach(T& target, void (T::*method)()) {
        Remove(&target, MethodKey(method));
    }

    // An inline handler: OPERATION names it so that it can be detached again.
    void Attach(const void* target, std::string_view operation, std::function<void()> call);
    template <class T>
        requires std::is_base_of_v<Object, T>
    void Attach(T* target, std::string_view operation, std::function<void()> call) {
        Add({target, "inline:" + std::string(operation), std::move(call), OwnerOf(target)});
    }
    void Detach(const void* target, std::string_view operation);

    void Raise() const;

    std::size_t HandlerCount() const { return handlers_ ? handlers_->size() : 0; }

private:
    struct Handler {
        const void* target;
        std::string operation;
        std::function<void()> call;
        // Set when the target is a scene object or component.
        std::optional<Handle<Object>> owner{};
        bool IsStale() const { return owner && !owner->IsAlive(); }
    };
    using HandlerList = std::vector<Handler>;

    template <class T>
    static std::string MethodKey(void (T::*method)()) {
        std::string key(sizeof(method), '\0');
        std::memcpy(key.data(), &method, sizeof(method));
        return "method:" + key;
    }

    template <class T>
    static std::optional<Handle<Object>> OwnerOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return Handle<Object>(static_cast<Object*>(target));
        } else {
            return std::nullopt;
        }
    }

    template <class T>
    static std::function<void()> Bind(T& target, void (T::*method)()) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return [handle = Handle<T>(target), method] { (handle.Value().*method)(); };
        } else {
            return [&target, method] { (target.*method)(); };
        }
    }

    void Add(Handler handler);
    void Remove(const void* target, const std::string& operation);
    void DropStaleHandlers() const;

    // Copy-on-write: a raise keeps its own reference to the list it started
    // with. Mutable so that a raise can drop the handlers of destroyed targets.
    mutable std::shared_ptr<const HandlerList> handlers_;
};

}  // namespace platform
