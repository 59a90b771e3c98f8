// ReplacedFile: makes a file that was just replaced (written beside and
// renamed over) last.
//
// On the desktop and on phones the rename only survives a power cut once the
// folder entry itself reaches the disk, so the folder is synced. In a browser
// page DATA_DIR lives in memory over IndexedDB (IDBFS): the folder is written
// back to IndexedDB, so a reload or a closed tab keeps what was replaced.
// The write-back runs on the page's main thread whichever thread asks; a
// request while one is under way runs again after it.
//
//   rename(temporary, file); KeepReplacedFile(file);
//
// Depends on POSIX file calls, or on the page's script in the browser.
#pragma once

#include <filesystem>

namespace platform {

void KeepReplacedFile(const std::filesystem::path& file);

}  // namespace platform
