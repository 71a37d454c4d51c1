/*
 * Looks up the advertising identifier through a replaceable source and keeps the result in the
 * preferences. The source is shared by all threads and guarded by a mutex.
 */
#include "modules/logger/DeviceUtils.h"

#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "modules/logger/ModulesLogger.h"

namespace tapcast::modules {

namespace {

std::mutex g_sourceMutex;
DeviceUtils::AdvertisingIdSource g_source;

}  // namespace

void DeviceUtils::SetAdvertisingIdSource(AdvertisingIdSource source) {
    std::lock_guard lock(g_sourceMutex);
    g_source = std::move(source);
}

std::string DeviceUtils::GetAdvertisementID() { return GetAdvertisementID(platform::Preferences::Instance()); }

std::string DeviceUtils::GetAdvertisementID(platform::Preferences& prefs) {
    // Tests for the key, not for a non-empty value, so a stored "" also ends the search here.
    if (prefs.HasKey(PREFS_DEVICE_ID_KEY)) return prefs.GetString(PREFS_DEVICE_ID_KEY);
    std::string id = GetAndroidDeviceID();
    // Only whether there is one: the identifier is personal data and stays out of the logs.
    ModulesLogger::Verbose(ELogTag::DeviceUtils, id.empty() ? "Advertising ID: (none)" : "Advertising ID: (received)");
    prefs.SetString(PREFS_DEVICE_ID_KEY, id);
    return id;
}

std::string DeviceUtils::GetAndroidDeviceID() {
    AdvertisingIdSource source;
    {
        // The source is copied under the lock and called after its release, so a slow source
        // blocks nobody and one that calls SetAdvertisingIdSource does not deadlock.
        std::lock_guard lock(g_sourceMutex);
        source = g_source;
    }
    try {
        // Thrown inside the try so that a missing source is logged and answered like a failing
        // one.
        if (!source) throw std::runtime_error("the advertising id service is not available on this device");
        return source();
    } catch (const std::exception& e) {
        ModulesLogger::Error(ELogTag::DeviceUtils, std::string("Error with getting Advertising ID for Android: ") + e.what());
    } catch (...) {
        ModulesLogger::Error(ELogTag::DeviceUtils, "Error with getting Advertising ID for Android: unknown failure");
    }
    return "";
}

}  // namespace tapcast::modules
