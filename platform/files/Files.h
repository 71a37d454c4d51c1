#pragma once
// File access for saves, preferences and logs. Every failure comes back as a value carrying
// the errno text; nothing here throws.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tapcast::platform {

struct FileResult {
    bool ok = false;
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }
    static FileResult Ok() { return {true, {}}; }
    static FileResult Fail(std::string text) { return {false, std::move(text)}; }
};

bool FileExists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);
// Creates the folder and its missing parents; true when it exists afterwards.
FileResult CreateDirectories(const std::filesystem::path& path);

// Nothing when the file is missing or unreadable; `error` (when given) then says why.
std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string* error = nullptr);

// Replaces the file as a whole: the bytes go to a temporary file in the same folder
// (".<name>.tmp"), which is flushed, synced and renamed over the target, then the folder is
// synced. On any failure the previous file is left as it was and the temporary file is
// removed; a temporary file left by a killed process is overwritten by the next write.
FileResult WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// Appends to the file, creating it when absent.
bool AppendText(const std::filesystem::path& path, std::string_view text);

// A file held open for appending, for a writer that adds a line at a time: the file is
// opened once rather than for each line. It is opened again (its folder and itself created
// when absent) when another path is given, after a failed write, and when the file it holds
// was deleted.
class AppendingFile {
public:
    AppendingFile() = default;
    ~AppendingFile();
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;

    bool Append(const std::filesystem::path& path, std::string_view text);
    void Close();

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

std::optional<std::filesystem::file_time_type> LastWriteTime(const std::filesystem::path& path);

// Bytes available to an unprivileged writer on the file system holding the folder.
std::optional<std::uint64_t> FreeBytes(const std::filesystem::path& dir);

// Renames the file to "<name><suffix>" in the same folder (adding ".1", ".2" ... when that
// name is taken). Returns the new path, or nothing when the file could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);

// "20261226T053300Z": a UTC time for file names (no separators a file system might refuse).
std::string CompactUtcStamp(std::chrono::system_clock::time_point time);

// Test hook: while set, the next writes fail after the temporary file was partly written,
// as a full disk would make them. Process-wide; tests reset it.
struct FileFaults {
    static void FailWrites(bool on);
    static bool WritesFail();
};

}  // namespace tapcast::platform
