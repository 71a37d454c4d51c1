/*
 * Works out the data folder on first use and caches it with a flag telling whether it was created,
 * both under one mutex.
 */
#include "platform/files/AppPaths.h"

#include <cstdlib>
#include <mutex>

#include "platform/files/Files.h"

namespace tapcast::platform {

namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
fs::path g_dataDirectory;
bool g_created = false;

fs::path DefaultDataDirectory() {
    // A variable that is set but empty counts as unset; otherwise the result would be a relative
    // path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return fs::path(xdg) / "tapcast";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return fs::path(home) / ".local/share/tapcast";
    return fs::current_path() / "tapcast-data";
}

}  // namespace

void SetDataDirectory(const fs::path& path) {
    std::lock_guard lock(g_mutex);
    g_dataDirectory = path;
    // The new folder may not exist, so the next DataDirectory call must create it.
    g_created = false;
}

fs::path DataDirectory() {
    std::lock_guard lock(g_mutex);
    if (g_dataDirectory.empty()) g_dataDirectory = DefaultDataDirectory();
    // A failed creation leaves the flag false, so the next call tries again. The path is returned
    // either way.
    if (!g_created) g_created = CreateDirectories(g_dataDirectory).ok;
    return g_dataDirectory;
}

fs::path FilesDirectory() { return DataDirectory(); }

}  // namespace tapcast::platform
