/*
 * Holds integer settings in memory and mirrors them in one JSON object in the data folder. Open
 * names the file, clears leftovers and loads it; while file_ is empty, Save writes nothing. A real
 * change goes through Changed, which saves at once or, inside a Batch, leaves that to the end of
 * the outermost one. Save writes all values to a temporary, syncs it and renames it over the
 * target. A file that cannot be used, or that holds values Load had to skip, is kept under another
 * name first.
 */
#include "platform/base/StoredSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/base/ReplacedFile.h"

namespace platform {
namespace {

constexpr std::string_view TemporaryMarker = ".tmp-";

std::string LastErrorText() { return std::error_code(errno, std::generic_category()).message(); }

// Accepts 2147483647 but gives nullopt for 2147483648 instead of wrapping; fractions, booleans and
// strings are refused too. The unsigned test comes first because is_number_integer is also true
// for unsigned values, and one above the int64 range would change in the conversion.
std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
    } else if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void StoredSettings::Open(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) Log::Error("settings: cannot create data folder {}: {}", dataDir.string(), error.message());
    // Both calls below work from file_, so it has to be set before them.
    file_ = dataDir / FileName;
    RemoveStaleTemporaries();
    Load();
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

bool StoredSettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void StoredSettings::SetInt(std::string_view key, int value) {
    const auto found = values_.find(key);
    // Storing the value a key already has costs no disk write.
    if (found != values_.end() && found->second == value) return;
    if (found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    Changed();
}

void StoredSettings::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    Changed();
}

StoredSettings::Batch::~Batch() {
    // With two nested batches the inner one only lowers the depth from 2 to 1; the outer one
    // reaches 0 and saves, once for all the changes and not at all if there were none.
    if (--store_.batchDepth_ == 0 && store_.unsaved_) store_.Save();
}

void StoredSettings::KeepFileBeforeNextWrite() { keepFileBeforeWrite_ = true; }

void StoredSettings::Changed() {
    unsaved_ = true;
    if (batchDepth_ == 0) Save();
}

void StoredSettings::Load() {
    values_.clear();
    const JsonParse parsed = ReadJsonFile(file_);
    // Must be tested before Ok, since a missing file carries an error too and would otherwise be
    // treated as corrupt.
    if (parsed.missing) return;  // a fresh install
    if (!parsed.Ok()) {
        SetAsideCorruptFile(parsed.error);
        return;
    }
    const nlohmann::json& document = parsed.document;
    if (!document.is_object()) {
        SetAsideCorruptFile("is not a JSON object");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // One unusable value costs only its own key; the others still load.
        if (const auto number = AsInt(value)) {
            values_.emplace(key, *number);
        } else {
            // The kind, never the value: a value may be megabytes long.
            Log::Error("settings: ignoring \"{}\" in {}: a {} is not a 32-bit integer; the file is kept as {}{} "
                       "before it is next written",
                       Log::Clip(key), file_.string(), value.type_name(), FileName, CorruptSuffix);
            // Save writes only what is in values_, so the skipped entry would vanish from the file
            // with the next write.
            KeepFileBeforeNextWrite();
        }
    }
}

void StoredSettings::SetAsideCorruptFile(std::string_view reason) {
    const std::filesystem::path kept = MakeRoomForKeptFile();
    Log::Error("settings: {} {}; kept as {}, starting from defaults", file_.string(), reason, kept.string());
    std::error_code error;
    // A rename also moves a folder or FIFO found at this path, and leaves the name free for the
    // next save.
    std::filesystem::rename(file_, kept, error);
    if (error) Log::Error("settings: cannot set {} aside: {}", file_.string(), error.message());
}

// Frees the unnumbered name by moving each kept file up one number. With three kept, for instance,
// .2 is deleted, .1 becomes .2 and the unnumbered one becomes .1. Going from the highest number
// down keeps a rename from overwriting a file that has yet to move.
std::filesystem::path StoredSettings::MakeRoomForKeptFile() const {
    const auto numbered = [this](int number) {
        std::filesystem::path path = file_;
        path += CorruptSuffix;
        return number == 0 ? path : path += "." + std::to_string(number);
    };
    // The oldest beyond KeptCorruptFiles is dropped; it may be a folder or a
    // FIFO that stood where the file should.
    std::error_code error;
    std::filesystem::remove_all(numbered(KeptCorruptFiles - 1), error);
    for (int number = KeptCorruptFiles - 2; number >= 0; --number) {
        // symlink_status looks at the link itself, so a link whose target is gone is moved along
        // as well.
        if (std::filesystem::exists(std::filesystem::symlink_status(numbered(number), error)))
            std::filesystem::rename(numbered(number), numbered(number + 1), error);
    }
    return numbered(0);
}

void StoredSettings::RemoveStaleTemporaries() const {
    // Must match the start of the names Save gives its temporaries; the rest of such a name is
    // random.
    const std::string prefix = std::string(FileName) + std::string(TemporaryMarker);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

void StoredSettings::KeepCopyOfFile() {
    // Cleared up front, so one request leads to one copy and later saves do not push older kept
    // files out.
    keepFileBeforeWrite_ = false;
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    const std::filesystem::path kept = MakeRoomForKeptFile();
    // A copy, unlike a rename, leaves the current file in place until the new one replaces it.
    std::filesystem::copy_file(file_, kept, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        Log::Error("settings: cannot keep {} as {}: {}", file_.string(), kept.string(), error.message());
    } else {
        Log::Warning("settings: {} as it was is kept as {}", file_.string(), kept.string());
    }
}

void StoredSettings::Save() {
    unsaved_ = false;
    if (file_.empty()) return;
    // Has to happen before the rename below, which replaces the old contents.
    if (keepFileBeforeWrite_) KeepCopyOfFile();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    const std::string text = document.dump(2) + "\n";

    const std::filesystem::path target = SaveTarget();
    // mkstemp fills in the six X in place, hence the mutable string. The temporary lies beside the
    // target because a rename cannot cross file systems.
    std::string temporary = target.string() + std::string(TemporaryMarker) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        Log::Error("settings: cannot save {}: {}", file_.string(), LastErrorText());
        return;
    }
    // The data is synced before the rename; otherwise a power cut could leave the new name on a
    // file whose contents never reached the disk.
    bool saved = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when writing has failed.
    saved = ::close(fd) == 0 && saved;
    saved = saved && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!saved) {
        Log::Error("settings: cannot save {}: {}", file_.string(), LastErrorText());
        ::unlink(temporary.c_str());
        return;
    }
    // Takes target rather than file_, because the folder entry that changed is the one beside the
    // link's destination.
    KeepReplacedFile(target);
}

std::filesystem::path StoredSettings::SaveTarget() const {
    // Renaming over a link would replace the link by a plain file and leave
    // the file it points to behind, stale.
    std::error_code error;
    if (!std::filesystem::is_symlink(file_, error)) return file_;
    const std::filesystem::path target = std::filesystem::weakly_canonical(file_, error);
    // When the link cannot be resolved, the save falls back to file_ itself.
    return error ? file_ : target;
}

}  // namespace platform
