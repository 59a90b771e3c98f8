// Log: the engine's leveled log.
//
// Every line goes to stderr and, once `Log::OpenFile` has been called, to
// DATA_DIR/log.txt as well. The error level is "the platform's error log":
// failures of routines, content and notification handlers end up there.
//
//   Log::Info("stage {} loaded", address);   // fmt syntax
//   Log::Error("bad key '{}'", Log::Clip(key));  // a value from outside
//
// The log cannot grow without bound: a value from outside goes in through
// Clip, a line longer than MaxLineBytes is cut (saying how long it was), and
// once log.txt passes MaxFileBytes it becomes log.txt.1 (replacing the one
// before) and a fresh log.txt begins, so at most two files are kept.
//
// One message is one line: control characters in a message (a newline in a
// value read from a file, say) are written escaped ("\n", "\x1b"), so no
// text the game logs can forge a line of its own.
//
// Thread-safe: content loads log from the worker thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    // Lines below this level are dropped (default Info).
    static void SetLevel(LogLevel level);
    // Appends to PATH from now on, in addition to stderr.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    static void Write(LogLevel level, std::string_view message);

    static constexpr std::size_t MaxValueBytes = 200;
    static constexpr std::size_t MaxLineBytes = 4096;
    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;
    // VALUE, or its first MaxValueBytes and how long it was.
    static std::string Clip(std::string_view value);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> fmt, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(fmt, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> fmt, Args&&... args) {
        Write(LogLevel::Info, fmt::format(fmt, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> fmt, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(fmt, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> fmt, Args&&... args) {
        Write(LogLevel::Error, fmt::format(fmt, std::forward<Args>(args)...));
    }

    // Tests capture what was logged at error level to assert that a failure
    // was reported rather than swallowed.
    static std::size_t ErrorCount();
};

}  // namespace platform
