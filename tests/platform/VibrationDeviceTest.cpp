/*
 * Checks the vibration device through its single shared instance: a stored setting with its
 * default, named haptic constants, and the record of calls that Calls() hands back. A failure
 * armed on the device is used up by the call it breaks. Because the state outlives a test, the
 * fixture resets the device on both sides of each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/device/AndroidDevice.h"
#include "platform/vibration/VibrationDevice.h"

namespace tapcast::platform {
namespace {

class VibrationDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { device.Reset(); }
    void TearDown() override { device.Reset(); }
    VibrationDevice& device = VibrationDevice::Instance();
};

TEST_F(VibrationDeviceTest, TheHapticSettingIsReadWithItsDefaultWhenMissing) {
    EXPECT_EQ(device.GetIntSetting(VibrationDevice::HAPTIC_FEEDBACK_ENABLED, 7), 7);
    device.SetHapticSetting(1);
    EXPECT_EQ(device.GetIntSetting(VibrationDevice::HAPTIC_FEEDBACK_ENABLED, 0), 1);
    EXPECT_EQ(device.GetIntSetting("other_setting", 0), 0);
}

TEST_F(VibrationDeviceTest, NamedConstantsAndAnUnknownNameFails) {
    EXPECT_EQ(device.HapticConstant("KEYBOARD_TAP"), 3);
    EXPECT_THROW(device.HapticConstant("NO_SUCH_TICK"), AndroidBridgeError);
}

TEST_F(VibrationDeviceTest, RecordsCallsAndAnArmedFailureHitsTheNextCallOnly) {
    device.Vibrate(25);
    // The failed call leaves no entry: three calls are made, yet the record holds only the
    // vibration and the second haptic call.
    device.FailNextCall("vibrator gone");
    EXPECT_THROW(device.PerformHapticFeedback(3), AndroidBridgeError);
    EXPECT_TRUE(device.PerformHapticFeedback(3));
    const std::vector<VibrationCall> calls = device.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Kind, VibrationCallKind::Vibrate);
    EXPECT_EQ(calls[0].Milliseconds, 25);
    EXPECT_EQ(calls[1].Kind, VibrationCallKind::HapticFeedback);
    EXPECT_EQ(calls[1].Constant, 3);
}

// A session that vibrates for hours keeps only the latest calls.
TEST_F(VibrationDeviceTest, TheRecordKeepsTheLatestCallsOnly) {
    const auto count = static_cast<std::int64_t>(VibrationDevice::kRecordedCallsMax) * 3 + 7;
    for (std::int64_t i = 1; i <= count; ++i) device.Vibrate(i);
    const std::vector<VibrationCall> calls = device.Calls();
    ASSERT_LE(calls.size(), VibrationDevice::kRecordedCallsMax);
    // Trimming may drop old calls in bulk, but at least half of the limit must stay.
    ASSERT_GE(calls.size(), VibrationDevice::kRecordedCallsMax / 2);
    // The kept calls must be consecutive and end at the newest: with 4 kept of 100, they are 97,
    // 98, 99 and 100.
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].Milliseconds, count - static_cast<std::int64_t>(calls.size() - 1 - i));
}

}  // namespace
}  // namespace tapcast::platform
