/*
 * Settles the content root and font folder, with the defaults fixed at compile time and a chosen
 * folder replacing only the root.
 */
#include "platform/base/ContentFolders.h"

#include <system_error>

namespace platform {

ContentFolders ContentFolders::For(const std::optional<std::filesystem::path>& chosen,
                                   [[maybe_unused]] const std::filesystem::path& installed) {
#ifdef RUBOUT_SOURCE_CONTENT_DIR
    return {chosen.value_or(RUBOUT_SOURCE_CONTENT_DIR), RUBOUT_BUILD_FONT_DIR};
#else
    return {chosen.value_or(installed / "content"), {}};
#endif
}

std::filesystem::path ContentFolders::ProgramFolder(const char* argv0) {
    std::error_code error;
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    // The fallback is empty when argv0 is a bare name without a slash.
    return error ? std::filesystem::path(argv0).parent_path() : executable.parent_path();
}

}  // namespace platform
