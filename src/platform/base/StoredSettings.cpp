#include "platform/base/StoredSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/base/Log.h"

namespace platform {
namespace {

constexpr std::string_view TemporaryMarker = ".tmp-";

std::string LastErrorText() { return std::error_code(errno, std::generic_category()).message(); }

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

// The rename is only durable once the folder entry itself reaches the disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void StoredSettings::Open(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) Log::Error("settings: cannot create data folder {}: {}", dataDir.string(), error.message());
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
    if (--store_.batchDepth_ == 0 && store_.unsaved_) store_.Save();
}

void StoredSettings::KeepFileBeforeNextWrite() { keepFileBeforeWrite_ = true; }

void StoredSettings::Changed() {
    unsaved_ = true;
    if (batchDepth_ == 0) Save();
}

void StoredSettings::Load() {
    values_.clear();
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error) return;  // a fresh install

    std::ifstream in(file_, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        SetAsideCorruptFile("cannot be read");
        return;
    }
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        SetAsideCorruptFile("is not valid JSON");
        return;
    }
    if (!document.is_object()) {
        SetAsideCorruptFile("is not a JSON object");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (const auto number = AsInt(value)) {
            values_.emplace(key, *number);
        } else {
            Log::Error("settings: ignoring \"{}\" in {}: a {} is not a 32-bit integer; the file is kept as {}{} "
                       "before it is next written",
                       key, file_.string(), value.type_name(), FileName, CorruptSuffix);
            KeepFileBeforeNextWrite();
        }
    }
}

void StoredSettings::SetAsideCorruptFile(std::string_view reason) {
    std::filesystem::path kept = file_;
    kept += CorruptSuffix;
    Log::Error("settings: {} {}; kept as {}, starting from defaults", file_.string(), reason, kept.string());
    std::error_code error;
    std::filesystem::rename(file_, kept, error);
    if (error) Log::Error("settings: cannot set {} aside: {}", file_.string(), error.message());
}

void StoredSettings::RemoveStaleTemporaries() const {
    const std::string prefix = std::string(FileName) + std::string(TemporaryMarker);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

void StoredSettings::KeepCopyOfFile() {
    keepFileBeforeWrite_ = false;
    std::filesystem::path kept = file_;
    kept += CorruptSuffix;
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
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
    if (keepFileBeforeWrite_) KeepCopyOfFile();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    const std::string text = document.dump(2) + "\n";

    std::string temporary = file_.string() + std::string(TemporaryMarker) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        Log::Error("settings: cannot save {}: {}", file_.string(), LastErrorText());
        return;
    }
    bool saved = WriteAll(fd, text) && ::fsync(fd) == 0;
    saved = ::close(fd) == 0 && saved;
    saved = saved && std::rename(temporary.c_str(), file_.c_str()) == 0;
    if (!saved) {
        Log::Error("settings: cannot save {}: {}", file_.string(), LastErrorText());
        ::unlink(temporary.c_str());
        return;
    }
    SyncFolder(file_.parent_path());
}

}  // namespace platform
