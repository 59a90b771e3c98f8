// FileWrite: writes a whole file and says whether it really reached it.
//
// Every step is checked, the close included: a full disk (or /dev/full) is
// often only reported by write or close, and a file written through stdio
// or SDL's streams can look saved when it is not. WriteWholeFile writes in
// place; ReplaceWholeFile writes beside (FILE.tmp) and renames over, so a
// reader or a crash never meets half a file (stored settings have their own
// atomic write). Making the rename survive a power cut is KeepReplacedFile's.
//
//   if (const std::string error = WriteWholeFile(path, bytes); !error.empty()) ...
//   if (ReplaceWholeFile(path, bytes).empty()) KeepReplacedFile(path);
//
// Depends on POSIX file calls.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Empty when every byte was written and the file closed; else what failed.
std::string WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
// The same, through FILE.tmp renamed over FILE; the temporary never stays.
std::string ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);
// Where ReplaceWholeFile writes before the rename: a leftover of a crash
// in the middle of one can be cleared with it.
std::filesystem::path TemporaryFor(const std::filesystem::path& file);

}  // namespace platform
