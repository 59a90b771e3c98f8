#include "platform/content/ContentIndex.h"

#include "platform/base/Log.h"

namespace platform {
namespace fs = std::filesystem;

ContentIndex ContentIndex::Build(const std::vector<fs::path>& roots, const std::function<void(float)>& progress) {
    // Progress counts the top-level entries of every root: cheap to list up
    // front, and fine-grained enough for a loading bar.
    std::vector<std::pair<fs::path, fs::path>> entries;
    for (const fs::path& root : roots) {
        std::error_code error;
        if (!fs::is_directory(root, error)) {
            Log::Warning("content root {} is not a folder; skipped", root.string());
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
            entries.emplace_back(root, entry.path());
    }
    ContentIndex index;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        index.AddTree(entries[i].first, entries[i].second);
        progress(static_cast<float>(i + 1) / static_cast<float>(entries.size()));
    }
    progress(1.0f);
    return index;
}

void ContentIndex::AddTree(const fs::path& root, const fs::path& entry) {
    std::error_code error;
    auto add = [&](const fs::path& file) {
        // emplace keeps the first root's file when a later root repeats a path.
        files_.emplace(file.lexically_relative(root).generic_string(), file);
    };
    if (!fs::is_directory(entry, error)) {
        add(entry);
        return;
    }
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(entry, error))
        if (!item.is_directory(error)) add(item.path());
}

const fs::path* ContentIndex::Find(std::string_view path) const {
    const auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second;
}

}  // namespace platform
