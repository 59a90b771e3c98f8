// FileWrite: writes a whole file and says whether it really reached it.
//
// Every step is checked, the close included: a full disk (or /dev/full) is
// often only reported by write or close, and a file written through stdio
// or SDL's streams can look saved when it is not. The file is written in
// place; stored settings have their own atomic write.
//
//   if (const std::string error = WriteWholeFile(path, bytes); !error.empty()) ...
//
// Depends on POSIX file calls.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Empty when every byte was written and the file closed; else what failed.
std::string WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
