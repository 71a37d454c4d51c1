/*
 * Wraps POSIX and std::filesystem calls so that failures come back as values. Whole-file writes go
 * through a temporary file and a rename under a process-wide lock, while appends go straight to
 * the target. Both send their bytes through WriteAll, which is also where the write-fault switch
 * takes effect. Descriptors are held by small owners, so early returns close them.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <cerrno>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

namespace tapcast::platform {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_failWrites{false};
// One temporary name per target keeps a killed writer from leaving a trail of them; the
// lock keeps two threads of this process from sharing one.
std::mutex g_writeMutex;

std::string ErrnoText(int err) { return std::system_category().message(err); }

std::string Describe(std::string_view what, const fs::path& path, int err) {
    return fmt::format("{} '{}': {}", what, path.string(), ErrnoText(err));
}

// Owns a descriptor so every early return closes it.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a delayed write error, so the caller wants its result.
    int Close() {
        // The member is cleared before closing, so the destructor can't close the number a second
        // time, even after a failed close. By then another thread could have been given the same
        // number for a different file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

// Writes all bytes, riding over short writes and signals. Returns 0 or the errno.
int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t limit = size;
    // With the fault on, half the bytes really are written before ENOSPC is returned: a 10-byte
    // write leaves 5 bytes in the file.
    if (g_failWrites.load()) limit = size / 2;
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, data + done, limit - done);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again. A
            // short write instead advances `done` and the loop sends the rest.
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return g_failWrites.load() ? ENOSPC : 0;
}

// A bare name such as "save.dat" has an empty parent path, which can't be opened as a folder, so
// "." stands for it.
fs::path FolderOf(const fs::path& path) {
    fs::path dir = path.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

}  // namespace

void FileFaults::FailWrites(bool on) { g_failWrites.store(on); }
bool FileFaults::WritesFail() { return g_failWrites.load(); }

bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

FileResult CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Success is judged by whether the folder exists now, not by the error code, so a folder made
    // meanwhile by someone else counts. ENOTDIR covers the case where no error was reported but
    // the path is not a folder.
    if (DirectoryExists(path)) return FileResult::Ok();
    return FileResult::Fail(Describe("cannot create folder", path, ec ? ec.value() : ENOTDIR));
}

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const fs::path& path, std::string* error) {
    const auto fail = [&](std::string_view what, int err) -> std::optional<std::vector<std::uint8_t>> {
        if (error != nullptr) *error = Describe(what, path, err);
        return std::nullopt;
    };
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return fail("cannot open", errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return fail("cannot stat", errno);
    // Opening a folder read-only succeeds on POSIX, so the type has to be checked separately.
    // Asking the open descriptor rather than the path ensures that the file checked is the file
    // read.
    if (!S_ISREG(st.st_mode)) return fail("cannot read", EISDIR);
    std::vector<std::uint8_t> bytes;
    // The size is only a hint to avoid reallocation. The loop reads until end of file, so a file
    // that grows or reports size 0 is still read fully.
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot read", errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

std::optional<std::string> ReadAllText(const fs::path& path, std::string* error) {
    auto bytes = ReadAllBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

FileResult WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const fs::path dir = FolderOf(path);
    // The temporary file shares the target's folder because rename cannot cross file systems.
    const fs::path temp = dir / fmt::format(".{}.tmp", path.filename().string());
    std::lock_guard lock(g_writeMutex);
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) return FileResult::Fail(Describe("cannot create", temp, errno));

    const auto failAndClean = [&](std::string_view what, int err) {
        const std::string text = Describe(what, path, err);
        // After a failed Close the descriptor is already marked invalid, so this test prevents a
        // second close. The error number was passed in by value, so the clean-up calls can't
        // change it.
        if (fd.valid()) fd.Close();
        ::unlink(temp.c_str());
        return FileResult::Fail(text);
    };

    if (const int err = WriteAll(fd.get(), bytes.data(), bytes.size()); err != 0) return failAndClean("cannot write", err);
    // The data must reach the disk before the rename. In the other order, a power loss could leave
    // the target's name on an empty or partial file.
    if (::fsync(fd.get()) != 0) return failAndClean("cannot sync", errno);
    if (fd.Close() != 0) return failAndClean("cannot close", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return failAndClean("cannot replace", errno);

    // The new content is in place; syncing the folder only makes the rename durable, and a
    // folder that cannot be synced must not turn a finished replace into a reported failure.
    Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.valid()) ::fsync(dirFd.get());
    return FileResult::Ok();
}

FileResult WriteFileAtomic(const fs::path& path, std::string_view text) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool AppendText(const fs::path& path, std::string_view text) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.valid()) return false;
    // The append is not atomic: after a failure, part of the text may already be in the file.
    if (WriteAll(fd.get(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) != 0) return false;
    return fd.Close() == 0;
}

AppendingFile::~AppendingFile() { Close(); }

void AppendingFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    // Resetting both members makes a second Close harmless, and the destructor relies on that
    // after an explicit one.
    fd_ = -1;
    path_.clear();
}

bool AppendingFile::Append(const fs::path& path, std::string_view text) {
    if (fd_ >= 0) {
        struct stat st {};
        // An open descriptor still accepts writes after its file is deleted, and that text would
        // be lost. A link count of 0 reveals the deletion. Paths are compared as text, so another
        // spelling of the same path also reopens the file.
        if (path.native() != path_.native() || ::fstat(fd_, &st) != 0 || st.st_nlink == 0) Close();
    }
    if (fd_ < 0) {
        if (path.has_parent_path() && !CreateDirectories(path.parent_path())) return false;
        fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) return false;
        path_ = path;
    }
    if (WriteAll(fd_, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) != 0) {
        // Dropping the descriptor makes the next Append open the file afresh instead of reusing
        // one that just failed.
        Close();
        return false;
    }
    return true;
}

std::optional<fs::file_time_type> LastWriteTime(const fs::path& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

std::optional<std::uint64_t> FreeBytes(const fs::path& dir) {
    struct statvfs st {};
    if (::statvfs(dir.c_str(), &st) != 0) return std::nullopt;
    // Available blocks are counted in f_frsize units, so 1000 blocks of 4096 give 4,096,000 bytes.
    // Widening first keeps the product from overflowing a narrower type.
    return static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize);
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string_view suffix) {
    if (!FileExists(path)) return std::nullopt;
    const std::string base = path.string() + std::string(suffix);
    fs::path target = base;
    std::error_code ec;
    // rename would silently replace an existing target, so a free name is looked for first. With
    // "a.bad" and "a.bad.1" taken, the result is "a.bad.2". A failed existence check also enters
    // the loop, which then gives up instead of trying names forever.
    for (int i = 1; fs::exists(target, ec) || ec; ++i) {
        if (ec) return std::nullopt;
        target = fmt::format("{}.{}", base, i);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
    return target;
}

std::string CompactUtcStamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    // std::tm counts years from 1900 and months from 0, so 126 and 11 print as 2026 and 12.
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace tapcast::platform
