// CommandLine: the options of `rubout [options]` as a plain struct.
//
// Every field holds its default until an option sets it, so the game can
// read the struct without knowing which options were given. Parse throws
// CommandLineError with a message meant for the person at the terminal; the
// caller prints it with Usage() and exits with status 2. --help stops the
// parse and sets `help`; the caller prints Usage() and exits with 0.
//
//   const auto options = CommandLine::Parse(argc, argv);
//
// Options take their value as the next word or after '=' ("--frames=60").
// Depends on nothing but the standard library.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScreenshotRequest {
    int frame = 0;
    std::filesystem::path file;
    friend bool operator==(const ScreenshotRequest&, const ScreenshotRequest&) = default;
};

struct CommandLine {
    bool headless = false;
    int width = 540;
    int height = 960;
    // Pixels a phone keeps for its notch and home bar (--safe-area TOP,BOTTOM).
    int safeTop = 0, safeBottom = 0;
    std::optional<int> frames;
    bool fixedStep = false;
    std::optional<std::filesystem::path> dataDir;
    // The content folder to read instead of the build's default (ContentFolders).
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> remoteConfig;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> inputFile;
    std::vector<ScreenshotRequest> screenshots;
    bool autoplay = false;
    std::optional<int> levels;
    bool debug = false;
    // The device reports no network, as in flight mode.
    bool offline = false;
    bool help = false;

    friend bool operator==(const CommandLine&, const CommandLine&) = default;

    // ARGS are the words after the program name.
    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, const char* const* argv);

    // The option table, one line per option, for --help and error messages.
    static std::string Usage();
};

}  // namespace platform
