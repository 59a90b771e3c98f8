// DirectoryListing: the files directly inside one folder, with the one
// attribute the game asks about: whether a file is read-only (nobody may
// write it).
//
// Subfolders are neither listed nor entered. A missing or unreadable folder
// throws std::filesystem::filesystem_error naming it.
//
// Depends on: the standard library's file system.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct DirectoryEntry {
    std::string name;
    bool readOnly = false;
};

std::vector<DirectoryEntry> ListFiles(const std::filesystem::path& folder);

}  // namespace platform
