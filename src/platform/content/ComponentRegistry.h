// ComponentRegistry: component type names in content -> factory + reader.
//
// Every component a prefab can hold is registered once, by the module that
// defines it, with the function that reads its fields:
//
//   registry.Register<SpriteRenderer>("SpriteRenderer",
//       [](SpriteRenderer& c, const nlohmann::json& fields, ContentReader& in) {
//           c.SetSprite(in.Asset<Sprite>(fields, "sprite"));
//           in.Read(fields, "sortingOrder", c.sortingOrder);
//       });
//
// A component without fields may be registered without a reader. Readers run
// on the main thread while the object is still detached, so no lifecycle
// callback has run yet.
//
// Depends on: runtime/Component, ContentReader (declared only), nlohmann-json.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/runtime/Component.h"

namespace platform {

class ContentReader;

class ComponentRegistry {
public:
    template <class T>
    using Reader = std::function<void(T&, const nlohmann::json& fields, ContentReader& in)>;

    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const nlohmann::json&, ContentReader&)> read;
    };

    // Throws std::logic_error when TYPE_NAME is already taken.
    template <std::derived_from<Component> T>
    void Register(std::string typeName, Reader<T> reader = nullptr) {
        Entry entry;
        entry.create = [] { return std::unique_ptr<Component>(new T()); };
        if (reader)
            entry.read = [reader = std::move(reader)](Component& c, const nlohmann::json& fields, ContentReader& in) {
                reader(static_cast<T&>(c), fields, in);
            };
        Add(std::move(typeName), std::move(entry));
    }

    // The entry for TYPE_NAME, or nullptr.
    const Entry* Find(std::string_view typeName) const;
    bool Contains(std::string_view typeName) const { return Find(typeName) != nullptr; }

private:
    void Add(std::string typeName, Entry entry);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
