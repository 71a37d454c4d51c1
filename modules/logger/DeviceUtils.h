#pragma once
// The device's advertising identifier, cached in the stored preferences after the first
// lookup (an empty one too, so a device without the advertising service is asked once).
// The identifier is never written to a log.
//
// There is no Android bridge on this platform: the lookup asks the advertising-id source set
// here (a configured stand-in); without one it fails as a device without the service does.

#include <functional>
#include <string>
#include <string_view>

#include "platform/prefs/Preferences.h"

namespace tapcast::modules {

class DeviceUtils {
public:
    static constexpr std::string_view PREFS_DEVICE_ID_KEY = "zemtar_modules_tester_device_id";

    // Gives the identifier, or throws when the service cannot give one.
    using AdvertisingIdSource = std::function<std::string()>;
    // Empty: no advertising service.
    static void SetAdvertisingIdSource(AdvertisingIdSource source);

    // The cached identifier, else the looked-up one, stored under PREFS_DEVICE_ID_KEY.
    static std::string GetAdvertisementID();
    static std::string GetAdvertisementID(platform::Preferences& prefs);

    // The lookup itself; a failure gives "" with an error line.
    static std::string GetAndroidDeviceID();
};

}  // namespace tapcast::modules
