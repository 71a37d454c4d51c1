#include "modules/android/AndroidApiUtil.h"

#include "platform/device/AndroidDevice.h"

namespace tapcast::modules::VuskUtils {

using platform::AndroidDevice;

int AndroidApiUtil::GetApiVersion() {
    AndroidDevice& device = AndroidDevice::Instance();
    const auto version = device.Acquire("android.os.Build$VERSION");
    return device.ApiLevel();
}

std::string AndroidApiUtil::GetPersistentDataPath() {
    AndroidDevice& device = AndroidDevice::Instance();
    // Locals are released in reverse order of taking, also when a later step throws.
    const auto player = device.Acquire("player activity class");
    const auto activity = device.Acquire("currentActivity");
    const auto context = device.Acquire("getApplicationContext");
    const auto filesDir = device.Acquire("getFilesDir");
    return device.CanonicalFilesDirectory().string();
}

}  // namespace tapcast::modules::VuskUtils
