/*
 * Formats each message into one line and writes it to stderr and, while open, to the log file.
 * Write cuts the text, escapes it and then takes the lock, rotating the file first when the line
 * would not fit. One mutex covers the stream, its path and its byte count, while the level and the
 * error counter are atomics because they are used outside it.
 */
#include "platform/base/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::ofstream g_file;
std::filesystem::path g_path;
std::uintmax_t g_fileBytes = 0;
std::atomic<LogLevel> g_level{LogLevel::Info};
std::atomic<std::size_t> g_errors{0};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// Bytes of 0x80 and above pass, so UTF-8 texts stay readable.
std::string EscapeControlCharacters(std::string_view message) {
    std::string escaped;
    escaped.reserve(message.size());
    for (const char c : message) {
        // Where char is signed, a byte of 0x80 or above would be negative, compare below 0x20 and
        // be escaped by mistake.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            escaped += c;
            continue;
        }
        switch (c) {
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default: escaped += fmt::format("\\x{:02x}", byte);
        }
    }
    return escaped;
}

// Cuts TEXT to at most LIMIT bytes without splitting a UTF-8 sequence, and
// says how long it was.
std::string Shorten(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // If the character at bytes 199 and 200 spans a limit of 200, text[200] is a continuation
    // byte, so cut steps back to 199 and the whole character is left out. The length note comes on
    // top of the limit.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

// Opens g_path for appending; g_mutex is held.
void OpenLocked() {
    g_file.open(g_path, std::ios::app);
    // Goes straight to stderr, because Write would lock the mutex the caller already holds.
    if (!g_file) std::fprintf(stderr, "[warning] cannot open log file %s\n", g_path.c_str());
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(g_path, error);
    // Appending to an existing log must count what it already holds, or it would outgrow the
    // limit.
    g_fileBytes = error ? 0 : size;
}

// log.txt becomes log.txt.1 and a fresh log.txt begins; g_mutex is held.
void RotateLocked() {
    g_file.close();
    std::filesystem::path previous = g_path;
    previous += ".1";
    std::error_code error;
    std::filesystem::rename(g_path, previous, error);
    OpenLocked();
}

}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }

void Log::OpenFile(const std::filesystem::path& path) {
    std::lock_guard lock(g_mutex);
    g_file.close();
    g_path = path;
    OpenLocked();
    // A log left full by an earlier run is rotated before its first new line.
    if (g_fileBytes >= MaxFileBytes) RotateLocked();
}

void Log::CloseFile() {
    std::lock_guard lock(g_mutex);
    g_file.close();
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++g_errors;
    if (level < g_level.load()) return;
    // Cutting before escaping means that an escape such as \x1b is never split. Formatting happens
    // outside the lock, so threads wait only for the output.
    const std::string line =
        fmt::format("[{}] {}\n", LevelName(level), EscapeControlCharacters(Shorten(message, MaxLineBytes)));
    std::lock_guard lock(g_mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (g_file.is_open()) {
        // Checked before writing, so a line lands whole in one file: with 4194300 of 4194304 bytes
        // used, a 20-byte line starts the next.
        if (g_fileBytes + line.size() > MaxFileBytes) RotateLocked();
        g_file << line;
        g_file.flush();
        g_fileBytes += line.size();
    }
}

std::string Log::Clip(std::string_view value) { return Shorten(value, MaxValueBytes); }

std::size_t Log::ErrorCount() { return g_errors.load(); }

}  // namespace platform
