/*
 * Works out the app's install and update moments from three stored preferences. Info writes as
 * well as reads: it stores the moments on fresh preferences and again when the stored version
 * differs from the current one, so repeated calls with the same version give the same answer.
 */
#include "platform/device/AppPackage.h"

#include <chrono>
#include <optional>

#include "platform/text/Numbers.h"
#include "platform/time/Clock.h"

namespace tapcast::platform {

namespace {

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::UtcNow().time_since_epoch()).count();
}

std::optional<std::int64_t> ReadMoment(const Preferences& prefs, std::string_view key) {
    if (!prefs.HasKey(key)) return std::nullopt;
    return Numbers::Parse<std::int64_t>(prefs.GetString(key));
}

}  // namespace

AppPackage::AppPackage(Preferences& prefs, std::string versionName) : prefs_(prefs), versionName_(std::move(versionName)) {}

AppPackage& AppPackage::Instance() {
    static AppPackage package(Preferences::Instance());
    return package;
}

AppPackageInfo AppPackage::Info() {
    const std::optional<std::int64_t> installed = ReadMoment(prefs_, PREFS_FIRST_INSTALL_TIME_KEY);
    std::optional<std::int64_t> updated = ReadMoment(prefs_, PREFS_LAST_UPDATE_TIME_KEY);
    AppPackageInfo info{std::string(PACKAGE_NAME), versionName_, 0, 0};

    if (!installed) {
        // One clock reading serves both moments. Two readings could differ by a millisecond and
        // make a fresh install look updated.
        info.firstInstallTime = info.lastUpdateTime = NowMilliseconds();
        prefs_.SetString(PREFS_FIRST_INSTALL_TIME_KEY, Numbers::ToString(info.firstInstallTime));
        prefs_.SetString(PREFS_LAST_UPDATE_TIME_KEY, Numbers::ToString(info.lastUpdateTime));
        prefs_.SetString(PREFS_INSTALLED_VERSION_KEY, versionName_);
        return info;
    }
    info.firstInstallTime = *installed;
    // An update time that is missing or earlier than the install falls back to the install moment,
    // in the result only. Stored values of 5000 and 4000 give 5000 for both.
    if (!updated || *updated < *installed) updated = installed;
    if (prefs_.GetString(PREFS_INSTALLED_VERSION_KEY) != versionName_) {
        // With an install at 5000 and a clock now showing 3000, the update becomes 5001, so the
        // two moments still differ.
        updated = NowMilliseconds();
        // An update is never at the install's moment, even with the clock set back.
        if (*updated <= *installed) updated = *installed + 1;
        prefs_.SetString(PREFS_LAST_UPDATE_TIME_KEY, Numbers::ToString(*updated));
        prefs_.SetString(PREFS_INSTALLED_VERSION_KEY, versionName_);
    }
    info.lastUpdateTime = *updated;
    return info;
}

}  // namespace tapcast::platform
