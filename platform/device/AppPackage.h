#pragma once
// What the package manager knows of the installed app: its name, its version text and the
// moments it was first installed and last updated (milliseconds since 1970-01-01 UTC).
//
// This platform has no package manager, so the moments live in the stored preferences: the
// first start records its time as both, and a start with another version than the one
// recorded moves the update time to its own. Clearing the preferences is installing again,
// as clearing an app's data is on a phone for everything that reads these moments.
//
//   AppPackageInfo info = AppPackage::Instance().Info();
//   bool neverUpdated = info.firstInstallTime == info.lastUpdateTime;
//
// Main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/Preferences.h"

namespace tapcast::platform {

struct AppPackageInfo {
    std::string packageName;
    std::string versionName;
    std::int64_t firstInstallTime = 0;
    std::int64_t lastUpdateTime = 0;

    bool operator==(const AppPackageInfo&) const = default;
};

class AppPackage {
public:
    static constexpr std::string_view PACKAGE_NAME = "com.tapcast.game";
    static constexpr std::string_view DEFAULT_VERSION = "1.0.0";
    static constexpr std::string_view PREFS_FIRST_INSTALL_TIME_KEY = "platform_app_first_install_time";
    static constexpr std::string_view PREFS_LAST_UPDATE_TIME_KEY = "platform_app_last_update_time";
    static constexpr std::string_view PREFS_INSTALLED_VERSION_KEY = "platform_app_installed_version";

    explicit AppPackage(Preferences& prefs, std::string versionName = std::string(DEFAULT_VERSION));
    AppPackage(const AppPackage&) = delete;
    AppPackage& operator=(const AppPackage&) = delete;

    // The app's package over the game's preferences.
    static AppPackage& Instance();

    const std::string& VersionName() const { return versionName_; }
    // A build of another version; the next Info counts it as an update.
    void SetVersionName(std::string versionName) { versionName_ = std::move(versionName); }

    // Records the install at the first call on fresh preferences (a stored moment that cannot
    // be read counts as missing), and the update of a new version; then reads them.
    AppPackageInfo Info();

private:
    Preferences& prefs_;
    std::string versionName_;
};

}  // namespace tapcast::platform
