// The app package's install and update moments as this platform keeps them, in stored
// preferences: what the analytics install check reads.

#include "platform/device/AppPackage.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/prefs/Preferences.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

// Each test starts from an empty preferences file and a simulated clock. AppPackage objects built
// over the same preferences stand for separate starts of the app, and what one start stores, the
// next reads. The tests write the three stored texts directly when they need a past that no start
// has produced.
class AnalyticsAppPackageTest : public ::testing::Test {
protected:
    // Milliseconds, the unit of the stored moments. The clock moves by StepFor, so two readings
    // without a step between them are equal and exact comparisons hold.
    std::int64_t NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::UtcNow().time_since_epoch()).count();
    }

    tapcast::testing::TempDir dir;
    FrameHost host;  // simulated clocks
    Preferences prefs{dir / "prefs.json"};
    AppPackage package{prefs, "2.0.0"};
};

TEST_F(AnalyticsAppPackageTest, TheFirstStartIsTheInstallAndANewVersionTheUpdate) {
    const std::int64_t installed = NowMs();
    const AppPackageInfo first = package.Info();
    EXPECT_EQ(first, (AppPackageInfo{"com.tapcast.game", "2.0.0", installed, installed}));

    host.StepFor(10);
    EXPECT_EQ(package.Info(), first) << "the same version: nothing moves";
    // A second object over the same preferences shows that the moment comes from storage and not
    // from the first object.
    EXPECT_EQ(AppPackage(prefs, "2.0.0").Info(), first) << "nor at a later start";

    AppPackage updated(prefs, "2.1.0");
    // No step separates construction, this reading and Info(), so the expected value is the same
    // whichever of them records the update.
    const std::int64_t updateTime = NowMs();
    const AppPackageInfo info = updated.Info();
    EXPECT_EQ(info.firstInstallTime, installed);
    EXPECT_EQ(info.lastUpdateTime, updateTime);
    EXPECT_GT(info.lastUpdateTime, info.firstInstallTime);
    host.StepFor(10);
    EXPECT_EQ(AppPackage(prefs, "2.1.0").Info().lastUpdateTime, updateTime);
}

TEST_F(AnalyticsAppPackageTest, StoredMomentsThatCannotBeReadOrDisagree) {
    struct Case {
        const char* name;
        const char* install;
        const char* update;
        const char* version;
        bool freshInstall;        // both moments are now
        std::int64_t updateMs;   // otherwise the update read back
    };
    const Case cases[] = {
        {"unreadable install: installed again", "soon", "1000", "2.0.0", true, 0},
        {"missing update: never updated", "1000", nullptr, "2.0.0", false, 1000},
        {"update before install: never updated", "5000", "1000", "2.0.0", false, 5000},
        {"kept as they are", "1000", "3000", "2.0.0", false, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the row with no update text would find the one left by the row before.
        prefs.DeleteAll();
        prefs.SetString(AppPackage::PREFS_FIRST_INSTALL_TIME_KEY, c.install);
        if (c.update) prefs.SetString(AppPackage::PREFS_LAST_UPDATE_TIME_KEY, c.update);
        prefs.SetString(AppPackage::PREFS_INSTALLED_VERSION_KEY, c.version);
        // One package serves all rows, so Info() has to follow the preferences as they are now.
        const AppPackageInfo info = package.Info();
        if (c.freshInstall) {
            EXPECT_EQ(info.firstInstallTime, NowMs());
            EXPECT_EQ(info.lastUpdateTime, NowMs());
        } else {
            EXPECT_EQ(info.lastUpdateTime, c.updateMs);
        }
    }
}

TEST_F(AnalyticsAppPackageTest, AnUpdateUnderAClockSetBackIsStillAnUpdate) {
    // One day ahead (86,400,000 ms). Storing the plain current time as the update would put it
    // before the install, which reads back as never updated; hence the strict comparison below.
    const std::int64_t future = NowMs() + 86'400'000;
    prefs.SetString(AppPackage::PREFS_FIRST_INSTALL_TIME_KEY, std::to_string(future));
    prefs.SetString(AppPackage::PREFS_LAST_UPDATE_TIME_KEY, std::to_string(future));
    prefs.SetString(AppPackage::PREFS_INSTALLED_VERSION_KEY, "1.0.0");
    const AppPackageInfo info = package.Info();
    EXPECT_EQ(info.firstInstallTime, future);
    EXPECT_GT(info.lastUpdateTime, info.firstInstallTime);
}

}  // namespace
}  // namespace tapcast::platform
