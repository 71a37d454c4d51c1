#pragma once
// Asset keys name files under the data folder ("configs/Default/ConfigMoney.json") or, for
// sprites and video clips, ids. A key may come from outside input (configs, remote values),
// so it is never taken as a path of its own: a key that is empty, holds a NUL or a
// backslash, starts with "/" or "~", or has a ".." part is refused before any file access.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tapcast::platform {

class AssetKey {
public:
    // Why the key is refused; nothing when it is acceptable.
    static std::optional<std::string> Refusal(std::string_view key);
    // The file of an acceptable key under `root`; nothing for a refused key or when the
    // resolved file (after symbolic links) lies outside the root.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view key);
};

}  // namespace tapcast::platform
