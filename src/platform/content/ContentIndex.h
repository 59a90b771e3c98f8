// ContentIndex: every file under the content roots, by content path.
//
// A content path is relative to a content root with '/' separators
// ("art/cloud.svg"). With several roots, an earlier root wins when two have
// the same path, so a test or patch folder placed first can stand in for a
// shipped file. Built once on the worker at initialisation; read-only after.
//
// Depends on: the file system, Log.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ContentIndex {
public:
    // Walks ROOTS; PROGRESS is told the share done, 0..1. A missing root is
    // logged and skipped: the game may still run on the others.
    static ContentIndex Build(const std::vector<std::filesystem::path>& roots,
                              const std::function<void(float)>& progress);

    // The file behind PATH, or nullptr.
    const std::filesystem::path* Find(std::string_view path) const;
    std::size_t FileCount() const { return files_.size(); }

private:
    void AddTree(const std::filesystem::path& root, const std::filesystem::path& entry);

    std::map<std::string, std::filesystem::path, std::less<>> files_;
};

}  // namespace platform
