// Object and Handle: identity and weak references for everything in a scene.
//
// Every scene object and component is an `Object`: on construction it takes a
// slot in the registry and a generation; on destruction the slot's generation
// moves on, so every `Handle` to it reads as empty from then on. Handles are
// how content and components refer to each other; a raw pointer never
// outlives its target. Using an empty handle throws `EmptyHandleError` with
// the type that was expected, never undefined behaviour.
//
// Main thread only: objects are created and destroyed on the main thread.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

struct ObjectId {
    std::uint32_t index = 0;  // 0 means none
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // The live object behind ID, or nullptr once it is gone.
    static Object* Find(ObjectId id);
    // Live objects, for memory checks.
    static std::size_t LiveCount();

private:
    ObjectId id_;
};

class EmptyHandleError : public std::logic_error {
public:
    explicit EmptyHandleError(const std::string& what) : std::logic_error(what) {}
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& expected);

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or nullptr when the handle is empty or the target is gone.
    T* Get() const { return static_cast<T*>(static_cast<Object*>(Object::Find(id_))); }
    // The target; throws EmptyHandleError when there is none.
    T& Value() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle(typeid(T));
        return *target;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

}  // namespace platform
