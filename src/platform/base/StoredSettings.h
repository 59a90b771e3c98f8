// StoredSettings: the game's persistent key-to-value store of integers.
//
// Offers GetInt / SetInt / HasKey / DeleteKey over DATA_DIR/settings.json, a
// JSON object of integers such as {"Level": 3, "Lap": 0, "Sound": 1}.
// Reads come from memory; every change rewrites the whole file at once
// (temporary file in the same folder, fsync, rename over the old one), so a
// crash at any moment leaves either the old or the new file on disk.
//
// Nothing here stops play: a file that cannot be read or parsed is reported
// at error level, kept as settings.json.corrupt for a human to look at, and
// the store starts empty; a failed write is reported and the value stays in
// memory for the rest of the run.
//
// Depends on: Log, nlohmann-json, POSIX file calls.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class StoredSettings {
public:
    static constexpr std::string_view FileName = "settings.json";
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    // Until Open is called the store lives in memory only.
    StoredSettings() = default;

    // Loads DATA_DIR/settings.json (absent means empty), creating DATA_DIR
    // when needed and removing temporaries a crashed write left behind.
    void Open(const std::filesystem::path& dataDir);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);

    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Load();
    void SetAsideCorruptFile(std::string_view reason);
    void RemoveStaleTemporaries() const;
    void Save() const;

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace platform
