// RecordingUrlOpener: the stand-in for the browser in tests, headless runs
// and every run that is not a release's.
//
// It remembers every address it is asked to open and, when given a file
// (DATA_DIR/opened_urls.txt in a game's run), appends one address per line,
// so an end-to-end test can see that a button would have opened the store.
//
// Depends on: UrlOpener, Log.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/UrlOpener.h"

namespace platform {

class RecordingUrlOpener : public UrlOpener {
public:
    static constexpr std::string_view FileName = "opened_urls.txt";

    explicit RecordingUrlOpener(std::optional<std::filesystem::path> file = std::nullopt);

    void Open(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::optional<std::filesystem::path> file_;
    std::vector<std::string> opened_;
};

}  // namespace platform
