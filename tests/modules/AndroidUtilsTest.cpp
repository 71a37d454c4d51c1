/*
 * Checks the Android helpers against one process-wide simulated device, which the tests script
 * with an API level or a named failure and then read back. A helper takes bridge objects from that
 * device, and the device records what was released and which bars were hidden. Every test also
 * requires that no bridge object stays live after a call, on success and on failure alike. Since
 * the instance is shared, the fixture resets it before and after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/android/AndroidApiUtil.h"
#include "modules/android/AndroidScreenBarsFixer.h"
#include "platform/device/AndroidDevice.h"
#include "platform/files/AppPaths.h"
#include "platform/frame/FrameHost.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules::VuskUtils {
namespace {

using platform::AndroidBridgeError;
using platform::AndroidDevice;

class AndroidUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { Device().Reset(); }
    void TearDown() override { Device().Reset(); }
    static AndroidDevice& Device() { return AndroidDevice::Instance(); }
};

TEST_F(AndroidUtilsTest, ApiLevelIsTheSettingAndItsBridgeObjectIsReleased) {
    EXPECT_EQ(AndroidApiUtil::GetApiVersion(), 0) << "not Android by default";
    Device().SetApiLevel(33);
    EXPECT_EQ(AndroidApiUtil::GetApiVersion(), 33);
    EXPECT_EQ(Device().LiveObjects(), 0);
}

TEST_F(AndroidUtilsTest, BarsAreHiddenOnTheUiThreadFromApiLevel31Only) {
    struct Case {
        int apiLevel;
        bool hides;
    };
    for (const Case c : {Case{29, false}, Case{30, false}, Case{31, true}, Case{34, true}}) {
        SCOPED_TRACE(c.apiLevel);
        // The device outlives a pass of the loop, so without this reset the call recorded for
        // level 31 would still be there when level 34 is checked.
        Device().Reset();
        Device().SetApiLevel(c.apiLevel);
        platform::FrameHost host;
        AndroidScreenBarsFixer::Fix();
        EXPECT_TRUE(Device().HiddenBarsCalls().empty()) << "nothing before the UI thread runs";
        // Fix() only queues the hiding; this one frame runs it, which is why the call list is
        // checked on both sides of the step.
        host.Step();
        EXPECT_EQ(Device().FullScreen(), !c.hides);
        // Both flags are expected OR-ed in a single call, so hiding the bars one after the other
        // would fail.
        const std::vector<std::int32_t> expected =
            c.hides ? std::vector<std::int32_t>{AndroidDevice::STATUS_BARS | AndroidDevice::NAVIGATION_BARS}
                    : std::vector<std::int32_t>{};
        EXPECT_EQ(Device().HiddenBarsCalls(), expected);
        EXPECT_EQ(Device().LiveObjects(), 0);
    }
}

TEST_F(AndroidUtilsTest, PersistentDataPathIsTheCanonicalFilesFolder) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir / "real");
    std::filesystem::create_directory_symlink(dir / "real", dir / "link");
    // The symlink and the dot are there to be resolved: link/./data has to come back as real/data.
    platform::SetDataDirectory(dir / "link" / "." / "data");
    const std::string path = AndroidApiUtil::GetPersistentDataPath();
    EXPECT_EQ(path, (std::filesystem::canonical(dir.path()) / "real" / "data").string());
    EXPECT_EQ(Device().LiveObjects(), 0);
    EXPECT_EQ(Device().Releases(),
              (std::vector<std::string>{"getFilesDir", "getApplicationContext", "currentActivity", "player activity class"}))
        << "released in reverse order";
    platform::SetDataDirectory({});
}

TEST_F(AndroidUtilsTest, ABridgeFailureIsThrownOnAfterEverythingTakenIsReleased) {
    // The third object fails while two are held, so just those two are released, last taken first.
    Device().FailOn("getApplicationContext", "no context");
    EXPECT_THROW(AndroidApiUtil::GetPersistentDataPath(), AndroidBridgeError);
    EXPECT_EQ(Device().LiveObjects(), 0);
    EXPECT_EQ(Device().Releases(), (std::vector<std::string>{"currentActivity", "player activity class"}));

    Device().FailOn("android.os.Build$VERSION", "no class");
    EXPECT_THROW(AndroidScreenBarsFixer::Fix(), AndroidBridgeError);
    EXPECT_TRUE(Device().FullScreen()) << "nothing changed before the failure";
}

}  // namespace
}  // namespace tapcast::modules::VuskUtils
