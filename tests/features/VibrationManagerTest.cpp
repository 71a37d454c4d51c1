/*
 * Checks VibrationManager and its Android agent against a recording vibration device and a bridge
 * that counts live objects. The device's haptic setting decides whether a light or heavy request
 * ends as a haptic tick or as a timed vibration. Failures are treated differently by moment:
 * during construction they reach the caller, and afterwards Light and Heavy swallow them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/vibration/Services/VibrationAgentAndroid.h"
#include "features/vibration/Services/VibrationManager.h"
#include "platform/device/AndroidDevice.h"
#include "platform/vibration/VibrationDevice.h"

namespace tapcast::features {
namespace {

using platform::VibrationCall;
using platform::VibrationCallKind;

// A fresh device stand-in and bridge for each test.
class VibrationDeviceFixture : public ::testing::Test {
protected:
    // Device and bridge are single instances shared by the whole process, so recorded calls and
    // armed failures would otherwise leak from one test into the next.
    void SetUp() override {
        device.Reset();
        bridge.Reset();
    }
    void TearDown() override {
        device.Reset();
        bridge.Reset();
    }
    // "V25", "V50" or "H3" per call.
    std::vector<std::string> Calls() const {
        // Calls are turned into short text so that kind, value and order are compared together.
        std::vector<std::string> out;
        for (const VibrationCall& c : device.Calls())
            out.push_back(c.Kind == VibrationCallKind::Vibrate ? "V" + std::to_string(c.Milliseconds)
                                                               : "H" + std::to_string(c.Constant));
        return out;
    }
    platform::VibrationDevice& device = platform::VibrationDevice::Instance();
    platform::AndroidDevice& bridge = platform::AndroidDevice::Instance();
};

using VibrationManagerTest = VibrationDeviceFixture;

TEST_F(VibrationManagerTest, LightAndHeavyFollowTheDeviceHapticSetting) {
    struct Case {
        std::optional<int> setting;
        std::vector<std::string> expected;  // Light then Heavy
    };
    const Case cases[] = {
        {1, {"H3", "V25"}},          // haptics on: a tick, and the short vibration for heavy
        {0, {"V25", "V50"}},
        {std::nullopt, {"V25", "V50"}},  // a missing setting counts as off
        {2, {"V25", "V50"}},
    };
    for (const Case& c : cases) {
        // Drops the previous case's calls. The setting is put in place before the manager is
        // built.
        device.Reset();
        device.SetHapticSetting(c.setting);
        VibrationManager manager;
        manager.Light();
        manager.Heavy();
        // A missing setting is printed as -1 when the case fails.
        EXPECT_EQ(Calls(), c.expected) << (c.setting ? *c.setting : -1);
    }
}

TEST_F(VibrationManagerTest, ConstructionReleasesItsTemporaryBridgeObjectsAndKeepsTwo) {
    {
        // The inner scope ends the agent's life, so the count after it shows that both kept
        // objects are released.
        VibrationAgentAndroid agent(25, 50, "KEYBOARD_TAP");
        EXPECT_EQ(bridge.LiveObjects(), 2);  // the vibrator and the view
    }
    EXPECT_EQ(bridge.LiveObjects(), 0);
}

TEST_F(VibrationManagerTest, ConstructionFailuresPassOutWithEverythingReleased) {
    bridge.FailOn("vibrator", "no vibrator service");
    EXPECT_THROW(VibrationManager{}, platform::AndroidBridgeError);
    EXPECT_EQ(bridge.LiveObjects(), 0);
    // The vibrator is not the failing part here: the name of the haptic constant is unknown. A
    // constructor that throws never gets its destructor run, so what it had already acquired must
    // be released some other way.
    EXPECT_THROW(VibrationAgentAndroid(25, 50, "NO_SUCH_TICK"), platform::AndroidBridgeError);
    EXPECT_EQ(bridge.LiveObjects(), 0);
}

TEST_F(VibrationManagerTest, FailingPlatformCallsAreSwallowed) {
    device.SetHapticSetting(1);
    VibrationManager manager;
    device.FailNextCall("view detached");
    EXPECT_NO_THROW(manager.Light());
    device.FailNextCall("vibrator busy");
    EXPECT_NO_THROW(manager.Heavy());
    manager.Light();
    // Only the third call is recorded. A failed tick is not replaced by a vibration, and a failure
    // does not stop later calls.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"H3"}));
}

TEST(VibrationManagerAgent, ANullAgentIsRefused) {
    EXPECT_THROW(VibrationManager(std::unique_ptr<IVibrationAgent>()), std::invalid_argument);
}

}  // namespace
}  // namespace tapcast::features
