#pragma once

#include <filesystem>
#include <string>

namespace plix {

// The app files folder and its free space, as the saver sees them.
class PlixSavesHelper {
public:
    // Canonical path of the app files folder; throws when it cannot be found or made.
    static std::string GetAndroidPath();
    // Free megabytes of that folder's file system (0 when the query fails).
    static float GetAndroidSpaceMb();

    static std::string GetPath() { return GetAndroidPath(); }
    static float GetSpaceMb() { return GetAndroidSpaceMb(); }

    // Free megabytes of the file system holding `folder`: bytes as a float times 2^-20.
    static float SpaceMbOf(const std::filesystem::path& folder);
};

}  // namespace plix
