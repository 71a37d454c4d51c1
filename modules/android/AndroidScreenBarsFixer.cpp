/*
 * Hides the system bars through the Android bridge, in two stages: the engine's full-screen flag
 * is dropped on the calling thread, then the insets work is handed to the UI thread.
 */
#include "modules/android/AndroidScreenBarsFixer.h"

#include "modules/android/AndroidApiUtil.h"
#include "platform/device/AndroidDevice.h"

namespace tapcast::modules::VuskUtils {

using platform::AndroidDevice;

namespace {
// The first API level whose window hides its bars through the insets controller only.
constexpr int FIRST_INSETS_CONTROLLER_API = 31;
}  // namespace

void AndroidScreenBarsFixer::Fix() {
    if (AndroidApiUtil::GetApiVersion() < FIRST_INSETS_CONTROLLER_API) return;
    AndroidDevice& device = AndroidDevice::Instance();
    device.SetFullScreen(false);
    const auto player = device.Acquire("player activity class");
    const auto activity = device.Acquire("currentActivity");
    // The lambda captures nothing and fetches the device itself, so it does not depend on the
    // locals above, which are released when Fix returns.
    device.RunOnUiThread([] {
        AndroidDevice& ui = AndroidDevice::Instance();
        const auto window = ui.Acquire("getWindow");
        const auto controller = ui.Acquire("getInsetsController");
        const auto types = ui.Acquire("android.view.WindowInsets$Type");
        ui.HideSystemBars(AndroidDevice::STATUS_BARS | AndroidDevice::NAVIGATION_BARS);
    });
}

}  // namespace tapcast::modules::VuskUtils
