// ContentReader: what a component reader uses to read its fields.
//
// Every call takes the component's field object and a field name, so that a
// fault names its field, and an absent or null field means "keep the
// default" (or "none" for references):
//
//   in.Read(fields, "sortingOrder", c.sortingOrder);     // plain values, see ContentValue
//   in.ReadInto(fields, "color", c.GetColor(), [&](Color v) { c.SetColor(v); });
//   in.ReadEnum(fields, "clearMode", {{"SolidColor", Mode::Solid}, {"Nothing", Mode::None}}, mode);
//   in.ObjectRef(fields, "target", c.target);            // Handle<SceneObject> or Handle<SomeComponent>
//   in.ObjectRefs(fields, "decoys", c.decoys);           // std::vector<Handle<...>>
//   auto texture = in.Asset<Texture>(fields, "texture"); // std::shared_ptr<Texture>, loaded with the template
//                                                        // (a content path, or an inline description object)
//   c.appManager = in.Shared<AppManager>(fields, "appManager");  // T* from SharedAssets
//
// Object references are paths relative to the template's root ("Picture/Cloud";
// "" is the root itself); in a scene file they start with a root's name. A
// component-typed reference takes the first component of that type on the
// object. References are filled in after the whole template is built, before
// any lifecycle callback runs. Index `fields` only through these calls:
// operator[] of a const nlohmann::json on a missing key is undefined.
//
// Depends on: AssetProvider, SharedAssets, ContentValue, ContentError, runtime handles.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/AssetProvider.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentValue.h"
#include "platform/content/SharedAssets.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

class ContentReader {
public:
    // The value of FIELD, or nullptr when it is absent or null.
    static const nlohmann::json* Find(const nlohmann::json& fields, std::string_view field);

    template <class T>
    void Read(const nlohmann::json& fields, std::string_view field, T& value) {
        const nlohmann::json* found = Find(fields, field);
        if (!found) return;
        try {
            ReadValue(*found, value);
        } catch (const ContentValueError& e) {
            Fail(field, e.what());
        }
    }

    // For values kept behind a setter: SET gets the value read, starting from
    // CURRENT, and is not called when FIELD is absent.
    template <class T, class Set>
    void ReadInto(const nlohmann::json& fields, std::string_view field, T current, Set&& set) {
        if (!Find(fields, field)) return;
        Read(fields, field, current);
        set(std::move(current));
    }

    // An enumeration written as one of NAMES: { {"None", Mode::None}, ... }.
    template <class E>
    void ReadEnum(const nlohmann::json& fields, std::string_view field,
                  std::initializer_list<std::pair<std::string_view, E>> names, E& value) {
        if (!Find(fields, field)) return;
        std::string name;
        Read(fields, field, name);
        std::string known;
        for (const auto& [candidate, meaning] : names) {
            if (candidate == name) {
                value = meaning;
                return;
            }
            known += (known.empty() ? "" : ", ") + std::string(candidate);
        }
        Fail(field, "\"" + name + "\" is none of " + known);
    }

    template <class T>
    void ObjectRef(const nlohmann::json& fields, std::string_view field, Handle<T>& target) {
        target.Reset();
        if (const nlohmann::json* path = Find(fields, field))
            Defer(std::string(field), *path, typeid(T),
                  [&target](SceneObject& object) { return Assign(object, target); });
    }

    template <class T>
    void ObjectRefs(const nlohmann::json& fields, std::string_view field, std::vector<Handle<T>>& targets) {
        targets.clear();
        const nlohmann::json* paths = Find(fields, field);
        if (!paths) return;
        if (!paths->is_array()) Fail(field, "expected an array of object paths");
        // Sized once, so the element addresses the deferred assignments hold stay put.
        targets.resize(paths->size());
        for (std::size_t i = 0; i < paths->size(); ++i) {
            if ((*paths)[i].is_null()) continue;
            Handle<T>& target = targets[i];
            Defer(std::string(field) + "[" + std::to_string(i) + "]", (*paths)[i], typeid(T),
                  [&target](SceneObject& object) { return Assign(object, target); });
        }
    }

    template <class T>
    std::shared_ptr<T> Asset(const nlohmann::json& fields, std::string_view field) {
        const nlohmann::json* path = Find(fields, field);
        return path ? std::static_pointer_cast<T>(ProvideAsset(field, *path, typeid(T))) : nullptr;
    }

    template <class T>
    T* Shared(const nlohmann::json& fields, std::string_view field) {
        const nlohmann::json* name = Find(fields, field);
        if (!name) return nullptr;
        const std::string& key = SharedName(field, *name);
        T* found = shared_.Find<T>(key);
        if (!found) FailShared(field, key, typeid(T));
        return found;
    }

    // Throws ContentError naming the prefab, object, component and FIELD.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    const std::string& Address() const { return address_; }

private:
    friend class PrefabBuilder;

    using Assignment = std::function<bool(SceneObject&)>;
    struct PendingReference {
        std::string where;
        std::string path;
        std::string typeName;
        Assignment assign;
    };

    ContentReader(std::string address, AssetProvider& assets, const SharedAssets& shared);

    template <class T>
    static bool Assign(SceneObject& object, Handle<T>& target) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            target = Handle<SceneObject>(object);
            return true;
        } else {
            T* found = object.GetComponent<T>();
            target = Handle<T>(found);
            return found != nullptr;
        }
    }

    std::string Where(std::string_view field) const;
    void Defer(std::string field, const nlohmann::json& path, const std::type_info& type, Assignment assign);
    std::shared_ptr<void> ProvideAsset(std::string_view field, const nlohmann::json& path,
                                       const std::type_info& type);
    const std::string& SharedName(std::string_view field, const nlohmann::json& name) const;
    [[noreturn]] void FailShared(std::string_view field, const std::string& name, const std::type_info& type) const;

    // For the builder: the object and component now being read.
    void SetContext(const SceneObject* object, std::string component);
    // Fills every deferred reference; FIND maps a path to an object or nullptr.
    void ResolveReferences(const std::function<SceneObject*(std::string_view path)>& find);

    std::string address_;
    AssetProvider& assets_;
    const SharedAssets& shared_;
    const SceneObject* object_ = nullptr;
    std::string component_;
    std::vector<PendingReference> references_;
};

}  // namespace platform
