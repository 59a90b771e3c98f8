// DATA_DIR in a browser page: the page mounts it on IDBFS (tools/web/page.js)
// and Module.ruboutKeepData writes the in-memory folder back to IndexedDB.
#include "platform/base/ReplacedFile.h"

#include <emscripten.h>

namespace platform {

void KeepReplacedFile(const std::filesystem::path&) {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.ruboutKeepData) Module.ruboutKeepData();
    });
}

}  // namespace platform
