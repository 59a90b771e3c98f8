// FuzzFolder: a scratch folder for harnesses whose parser reads a file, made
// once per process and removed at exit.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace rubout_fuzz {

class FuzzFolder {
public:
    explicit FuzzFolder(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                (std::string("rubout-fuzz-") + std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                      static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    // Empties the folder between inputs, so one input never sees another's files.
    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path path_;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Splits an input in two at the first "\n----\n" (or keeps it whole), for
// harnesses that read two files.
inline std::pair<std::string_view, std::string_view> SplitInTwo(std::string_view input) {
    constexpr std::string_view separator = "\n----\n";
    const auto at = input.find(separator);
    if (at == std::string_view::npos) return {input, {}};
    return {input.substr(0, at), input.substr(at + separator.size())};
}

// A crash the harness finds on purpose: a property of the parser broke.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace rubout_fuzz
