/*
 * Checks how the advertising id is looked up, cached and logged, with the device's service
 * replaced by a function. GetAdvertisementID asks that function only while the preferences hold no
 * entry, then stores the outcome, even an empty one, and later calls answer from the store. The
 * function is set through a static setter and so outlasts a single test, which is why the fixture
 * takes it away again.
 */
#include "modules/logger/DeviceUtils.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/modules/CulturesAndOfflineLog.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using testing::ModulesLogCapture;

class DeviceUtilsTest : public ::testing::Test {
protected:
    // The source may capture a test's local variables by reference, so it must not stay installed
    // after the test.
    ~DeviceUtilsTest() override { DeviceUtils::SetAdvertisingIdSource(nullptr); }

    tapcast::testing::TempDir dir;
    // Built from the directory's path, so the directory has to be declared first.
    platform::Preferences prefs{dir / "prefs.json"};
    ModulesLogCapture log;
};

TEST_F(DeviceUtilsTest, TheLookedUpIdIsCachedAndNeverLogged) {
    int asked = 0;
    DeviceUtils::SetAdvertisingIdSource([&] {
        ++asked;
        return std::string("38400000-8cf0-11bd-b23e-10b96e40000d");
    });
    EXPECT_EQ(DeviceUtils::GetAdvertisementID(prefs), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(DeviceUtils::GetAdvertisementID(prefs), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(prefs.GetString(DeviceUtils::PREFS_DEVICE_ID_KEY), "38400000-8cf0-11bd-b23e-10b96e40000d");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].tag, ELogTag::DeviceUtils);
    // Looks for the first group of the id only, so a shortened id in the line would fail as well.
    EXPECT_EQ(log.Lines()[0].message.find("38400000"), std::string::npos);
}

TEST_F(DeviceUtilsTest, AFailedLookupLogsTheErrorAndCachesTheEmptyId) {
    struct Case {
        const char* name;
        DeviceUtils::AdvertisingIdSource source;
        std::string error;
    };
    const Case cases[] = {
        {"no advertising service", nullptr,
         "Error with getting Advertising ID for Android: the advertising id service is not available on this device"},
        {"the service fails", [] () -> std::string { throw std::runtime_error("not connected"); },
         "Error with getting Advertising ID for Android: not connected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a cached entry. Without this the lookup would be skipped and no
        // error logged.
        prefs.DeleteAll();
        log.Clear();
        DeviceUtils::SetAdvertisingIdSource(c.source);
        EXPECT_EQ(DeviceUtils::GetAdvertisementID(prefs), "");
        EXPECT_EQ(log.Count(ELogLevel::Error, c.error), 1);
        // Checks for the key itself, because the empty id returned above does not tell whether
        // anything was stored.
        EXPECT_TRUE(prefs.HasKey(DeviceUtils::PREFS_DEVICE_ID_KEY));
        // Cached: a later call asks nothing, even once the service works.
        DeviceUtils::SetAdvertisingIdSource([] { return std::string("late"); });
        // Still empty although the source would now return "late", and the error count below stays
        // at 1.
        EXPECT_EQ(DeviceUtils::GetAdvertisementID(prefs), "");
        EXPECT_EQ(log.Count(ELogLevel::Error, c.error), 1);
    }
}

}  // namespace
}  // namespace tapcast::modules
