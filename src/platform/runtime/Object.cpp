/*
 * Gives each object an identity that can be checked after the object is gone. Construction takes a
 * slot in one process-wide table and stamps the object with that slot's index and generation;
 * destruction clears the slot, raises the generation and offers the index for reuse. A lookup
 * succeeds only while both numbers still match, which is how a weak handle notices that its target
 * has died.
 */
#include "platform/runtime/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 stays unused so that index 0 can mean "none".
struct Registry {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    // Built on first use, inside the first Object constructor, so it outlives objects with static
    // storage too.
    static Registry registry;
    return registry;
}

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : name;
}

}  // namespace

Object::Object() {
    Registry& registry = TheRegistry();
    std::uint32_t index;
    if (!registry.freeSlots.empty()) {
        index = registry.freeSlots.back();
        registry.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.push_back({});
    }
    registry.slots[index].object = this;
    id_ = {index, registry.slots[index].generation};
    ++registry.live;
}

Object::~Object() {
    Registry& registry = TheRegistry();
    Slot& slot = registry.slots[id_.index];
    slot.object = nullptr;
    // An object with id {5, 1} leaves slot 5 at generation 2. The next object there gets {5, 2},
    // and an old handle holding {5, 1} finds nothing.
    ++slot.generation;
    registry.freeSlots.push_back(id_.index);
    --registry.live;
}

Object* Object::Find(ObjectId id) {
    if (id.index == 0) return nullptr;
    const Registry& registry = TheRegistry();
    if (id.index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return TheRegistry().live; }

void ThrowEmptyHandle(const std::type_info& expected) {
    throw EmptyHandleError("empty handle used: the " + Demangle(expected.name()) +
                           " it referred to was never set or has been destroyed");
}

}  // namespace platform
