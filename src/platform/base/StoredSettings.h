// StoredSettings: the game's persistent key-to-value store of integers.
//
// Offers GetInt / SetInt / HasKey / DeleteKey over DATA_DIR/settings.json, a
// JSON object of integers such as {"Level": 3, "Lap": 0, "Sound": 1}.
// Reads come from memory; every change rewrites the whole file at once
// (temporary file in the same folder, fsync, rename over the old one), so a
// crash at any moment leaves either the old or the new file on disk. Values
// that belong together (a level position and its lap) are changed inside one
// WriteTogether scope, which writes them in a single replace: a crash never
// leaves half of such a change on disk.
//
// Nothing here stops play: a file that cannot be read or parsed (also one
// nested too deep, a folder or a FIFO in its place) is reported at error
// level, kept as settings.json.corrupt for a human to look at, and the store
// starts empty; a failed write is reported and the value stays in memory for
// the rest of the run. A value of the wrong type is reported with its key
// and left out, and the file as it was is kept as settings.json.corrupt
// before the first write drops it; callers that find a stored value out of
// range do the same through KeepFileBeforeNextWrite. Each kept file moves
// the ones before to .corrupt.1 and .corrupt.2, so a second fault never
// overwrites the first. A settings.json that is a symbolic link is written
// through to its target.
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
    // settings.json.corrupt, .corrupt.1, .corrupt.2: the newest few broken files.
    static constexpr int KeptCorruptFiles = 3;

    // Until Open is called the store lives in memory only.
    StoredSettings() = default;

    // Loads DATA_DIR/settings.json (absent means empty), creating DATA_DIR
    // when needed and removing temporaries a crashed write left behind.
    void Open(const std::filesystem::path& dataDir);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);

    // While one lives, changes stay in memory; the last one to end writes
    // them all in one replace.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(StoredSettings& store) : store_(store) { ++store_.batchDepth_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        StoredSettings& store_;
    };
    Batch WriteTogether() { return Batch(*this); }

    // The file as it is now is copied to settings.json.corrupt before the
    // next write replaces it, so a value the game could not use is not lost.
    void KeepFileBeforeNextWrite();

    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Load();
    void SetAsideCorruptFile(std::string_view reason);
    void RemoveStaleTemporaries() const;
    void Changed();
    void KeepCopyOfFile();
    // Moves the kept files one number up and returns the free .corrupt path.
    std::filesystem::path MakeRoomForKeptFile() const;
    void Save();
    // Where a save goes: settings.json, or the file it links to.
    std::filesystem::path SaveTarget() const;

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    int batchDepth_ = 0;
    bool unsaved_ = false;
    bool keepFileBeforeWrite_ = false;
};

}  // namespace platform
