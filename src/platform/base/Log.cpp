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

}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }

void Log::OpenFile(const std::filesystem::path& path) {
    std::lock_guard lock(g_mutex);
    g_file.close();
    g_file.open(path, std::ios::app);
    if (!g_file) std::fprintf(stderr, "[warning] cannot open log file %s\n", path.c_str());
}

void Log::CloseFile() {
    std::lock_guard lock(g_mutex);
    g_file.close();
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++g_errors;
    if (level < g_level.load()) return;
    const std::string line = fmt::format("[{}] {}\n", LevelName(level), EscapeControlCharacters(message));
    std::lock_guard lock(g_mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (g_file.is_open()) {
        g_file << line;
        g_file.flush();
    }
}

std::size_t Log::ErrorCount() { return g_errors.load(); }

}  // namespace platform
