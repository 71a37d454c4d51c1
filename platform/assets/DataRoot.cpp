#include "platform/assets/DataRoot.h"

#include <cstdlib>
#include <system_error>

namespace tapcast::platform {

namespace {

std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : exe.parent_path();
}

// The build names the source tree; else this file sits at <source>/platform/assets/DataRoot.cpp
// (a compiler cache with a base folder makes that path relative to the build folder, which
// then only holds when the game runs there).
std::filesystem::path SourceTreeData() {
#ifdef TAPCAST_SOURCE_DATA_DIR
    return std::filesystem::path(TAPCAST_SOURCE_DATA_DIR);
#else
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
#endif
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path DefaultDataRoot() {
    if (!OverrideRoot().empty()) return OverrideRoot();
    if (const char* env = std::getenv("TAPCAST_DATA_DIR"); env != nullptr && *env != '\0') return env;
    const auto exeFolder = ExecutableFolder();
    if (!exeFolder.empty()) {
        const auto installed = exeFolder.parent_path() / "share" / "tapcast" / "data";
        if (IsFolder(installed)) return installed;
        const auto beside = exeFolder / "data";
        if (IsFolder(beside)) return beside;
    }
    return SourceTreeData();
}

void SetDefaultDataRoot(const std::filesystem::path& root) { OverrideRoot() = root; }

}  // namespace tapcast::platform
