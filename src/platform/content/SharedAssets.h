// SharedAssets: the directory of named shared configuration assets.
//
// The game's managers live for the whole run and are wired the way an editor
// would wire them: the composition root registers each under its name, and
// content refers to it by that name ("appManager": "AppManager"), read with
// ContentReader::Shared<T>. A name is found only as the exact type it was
// registered with, so a field of the wrong type fails loudly instead of
// handing out a pointer of another class.
//
//   shared.Register<AppManager>("AppManager", appManager);
//   AppManager* manager = shared.Find<AppManager>("AppManager");
//
// Depends on: nothing but the standard library. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

class SharedAssets {
public:
    // Throws std::logic_error when NAME is taken: two assets under one name
    // is a wiring mistake, not something to settle silently.
    template <class T>
    void Register(std::string name, T& asset) {
        Add(std::move(name), typeid(T), &asset);
    }

    // The asset registered as T under NAME, or nullptr.
    template <class T>
    T* Find(std::string_view name) const {
        const Entry* entry = FindEntry(name);
        return entry && *entry->type == typeid(T) ? static_cast<T*>(entry->asset) : nullptr;
    }

    bool Contains(std::string_view name) const { return FindEntry(name) != nullptr; }
    // The registered type's readable name, or "" when NAME is unknown; for messages.
    std::string TypeNameOf(std::string_view name) const;

private:
    struct Entry {
        const std::type_info* type;
        void* asset;
    };

    void Add(std::string name, const std::type_info& type, void* asset);
    const Entry* FindEntry(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
