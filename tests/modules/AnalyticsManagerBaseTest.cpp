// The analytics module base over the SDK stand-in writing into a fresh data folder: the
// install and version checks, user properties, the module's own events and what reaches the
// events file.

#include "modules/analytics/AnalyticsManagerBase.h"

#include <clocale>
#include <fstream>
#include <locale>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "modules/sdk/QLPAnalytics.h"
#include "modules/sdk/SdkFacades.h"
#include "platform/device/AndroidDevice.h"
#include "platform/device/AppPackage.h"
#include "platform/frame/FrameHost.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/time/CivilTime.h"
#include "tests/modules/CulturesAndOfflineLog.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using json = nlohmann::ordered_json;  // the order of parameters is part of the format
using Properties = std::vector<std::pair<std::string, std::string>>;

// The moment Sim() starts the clock at, in the form the date properties are sent in. A test that
// steps the clock by 3600 seconds expects 08:08:09 instead.
constexpr const char* START_DATE = "2024-03-05T07:08:09Z";

// Supplies the names that LogWarning and LogError send their events under, and opens the shared
// parameters to the onboarding test, which has no event to look at.
class TestAnalytics final : public AnalyticsManagerBase {
public:
    TestAnalytics(platform::Preferences& prefs, platform::AppPackage& package) : AnalyticsManagerBase(prefs, package) {}
    std::string EventNameWarning() const override { return "warn"; }
    std::string EventNameError() const override { return "err"; }
    const QLPParams& Params() const { return _params; }
};

// A fixed start lets the tests compare dates as literal text.
platform::FrameHostSettings Sim() {
    platform::FrameHostSettings s;
    s.simulatedStart = platform::UtcFromCivil({.year = 2024, .month = 3, .day = 5, .hour = 7, .minute = 8, .second = 9});
    return s;
}

class AnalyticsManagerBaseTest : public ::testing::Test {
protected:
    AnalyticsManagerBaseTest() {
        platform::SdkStandIn::Install(&sdk);
        SdkFacades::ResetForTests();
        platform::AndroidDevice::Instance().Reset();
    }
    ~AnalyticsManagerBaseTest() override {
        platform::AndroidDevice::Instance().Reset();
        SdkFacades::ResetForTests();
        platform::SdkStandIn::Install(nullptr);
    }

    // Runs while the members are still being initialised, so it works from the folder passed in
    // and touches no other member.
    static platform::SdkStandInSettings SdkSettings(const testing::TempDir& folder) {
        platform::SdkStandInSettings s;
        s.eventsFile = folder / "sdk_events.jsonl";
        s.remoteValuesFile = folder / "remote_config.json";
        return s;
    }

    // One start of the app: its analytics manager is constructed.
    std::unique_ptr<TestAnalytics> Start() { return std::make_unique<TestAnalytics>(prefs, package); }

    // Every user property sent since the last call, in order (each call may carry several).
    Properties SentProperties() {
        Properties sent;
        for (const platform::SdkRecord& record : sdk.Records("user_properties")) {
            // The properties are copied out, because the parsed document is a temporary that is
            // gone after this statement. Reading each value as a string throws for a number or
            // boolean, so this also checks that values travel as text.
            const json properties = json::parse(record.line).at("properties");
            for (auto it = properties.begin(); it != properties.end(); ++it) sent.emplace_back(it.key(), it.value().get<std::string>());
        }
        // Clears the records of other kinds too, but leaves the events file alone.
        sdk.ClearRecords();
        return sent;
    }

    // The objects of the events file, as a person tailing it sees them.
    std::vector<json> FileLines(std::string_view kind) const {
        std::vector<json> lines;
        // The file is read from its beginning on each call, so counts add up over a test: two
        // events, then one more, gives three.
        std::ifstream in(sdk.EventsFile());
        for (std::string line; std::getline(in, line);) {
            json object = json::parse(line);
            if (object.at("kind") == kind) lines.push_back(std::move(object));
        }
        return lines;
    }

    testing::TempDir dir;
    platform::FrameHost host{Sim()};
    platform::SdkStandIn sdk{SdkSettings(dir)};
    platform::Preferences prefs{dir / "prefs.json"};
    platform::AppPackage package{prefs, "1.0.0"};
    testing::ModulesLogCapture log;
};

TEST_F(AnalyticsManagerBaseTest, AFreshDataFolderIsAFirstInstall) {
    auto analytics = Start();
    // With nothing stored, the package sets install and update to the same moment, which makes
    // this a first install, and all three dates are the start time.
    EXPECT_EQ(SentProperties(), (Properties{{"first_install_date", START_DATE},
                                            {"last_install_date", START_DATE},
                                            {"first_game_version", "1.0.0"},
                                            {"current_game_version", "1.0.0"},
                                            {"last_update_date", START_DATE}}));
    EXPECT_EQ(prefs.GetInt(AnalyticsManagerBase::PP_HAS_CACHE), 1);
    EXPECT_EQ(prefs.GetString(AnalyticsManagerBase::PP_GAME_VERSION), "1.0.0");
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, "first install"));
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, std::string("installed: ") + START_DATE));
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, std::string("updated: ") + START_DATE));
    EXPECT_EQ(platform::AndroidDevice::Instance().LiveObjects(), 0);
    // The properties reach the events file too.
    ASSERT_EQ(FileLines("user_properties").size(), 5u);
    // Five lines with one property in the first: the properties are sent one by one, not as a
    // single dictionary.
    EXPECT_EQ(FileLines("user_properties")[0].at("properties"), json({{"first_install_date", START_DATE}}));

    // Later starts of the same version send nothing.
    host.StepFor(60);
    // The cache flag is set and the stored version still matches, so neither check has anything to
    // send.
    analytics = Start();
    EXPECT_TRUE(SentProperties().empty());
    EXPECT_TRUE(analytics->IsFirstInstall()) << "the package itself was never updated";
}

TEST_F(AnalyticsManagerBaseTest, ANewVersionSendsTheUpdateProperties) {
    // The manager is dropped at once; what carries over to the next start is in the preferences.
    Start();
    // Discards the five install properties so that the later comparison sees the update alone.
    SentProperties();
    host.StepFor(3600);
    package.SetVersionName("1.1.0");
    const auto analytics = Start();
    EXPECT_EQ(SentProperties(), (Properties{{"current_game_version", "1.1.0"}, {"last_update_date", "2024-03-05T08:08:09Z"}}));
    EXPECT_EQ(prefs.GetString(AnalyticsManagerBase::PP_GAME_VERSION), "1.1.0");
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, "update game version"));
    // The package's update moment is now an hour after its install moment, so the two no longer
    // agree.
    EXPECT_FALSE(analytics->IsFirstInstall());
}

TEST_F(AnalyticsManagerBaseTest, WithoutItsOwnPreferencesAnUpdatedPackageIsNotAFirstInstall) {
    // The package was installed, then updated; the analytics preferences are gone (data cleared
    // on a device where the package keeps its moments).
    prefs.SetString(platform::AppPackage::PREFS_FIRST_INSTALL_TIME_KEY, "1700000000000");
    // Later than the install moment, which marks the package as updated.
    prefs.SetString(platform::AppPackage::PREFS_LAST_UPDATE_TIME_KEY, "1705000000000");
    // The same version as the fixture's package; a different one would make the package record a
    // new update now.
    prefs.SetString(platform::AppPackage::PREFS_INSTALLED_VERSION_KEY, "1.0.0");
    Start();
    // The two first_ properties are left out. The dates sent are those of this start, while the
    // package's own install moment, 1700000000000 ms, appears in the log line checked below.
    EXPECT_EQ(SentProperties(), (Properties{{"last_install_date", START_DATE},
                                            {"current_game_version", "1.0.0"},
                                            {"last_update_date", START_DATE}}));
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, "not first install"));
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, "installed: 2023-11-14T22:13:20Z"));
    EXPECT_EQ(prefs.GetInt(AnalyticsManagerBase::PP_HAS_CACHE), 1);
    EXPECT_EQ(prefs.GetString(AnalyticsManagerBase::PP_GAME_VERSION), "1.0.0");
}

TEST_F(AnalyticsManagerBaseTest, ABridgeFailureIsLoggedAndTheRunIsNotAFirstInstall) {
    for (const char* object : {"currentActivity", "getPackageInfo"}) {
        SCOPED_TRACE(object);
        // Removes the cache flag so that the check runs again for the second object. It also
        // empties the package's moments, so without the failure this start would count as a first
        // install; the missing first_ properties come from the failure alone.
        prefs.DeleteAll();
        log.Clear();
        platform::AndroidDevice::Instance().FailOn(object, "bridge down");
        // Declared outside the assertion so that the manager outlives the macro's own block.
        std::unique_ptr<TestAnalytics> analytics;
        ASSERT_NO_THROW(analytics = Start());
        EXPECT_EQ(log.Count(ELogLevel::Error, "IsFirstInstall: bridge down", true), 1);
        EXPECT_EQ(SentProperties(), (Properties{{"last_install_date", START_DATE},
                                                {"current_game_version", "1.0.0"},
                                                {"last_update_date", START_DATE}}));
        EXPECT_EQ(prefs.GetInt(AnalyticsManagerBase::PP_HAS_CACHE), 1) << "the check does not run again";
        EXPECT_EQ(platform::AndroidDevice::Instance().LiveObjects(), 0) << "bridge objects released";
    }
}

TEST_F(AnalyticsManagerBaseTest, DatesAndNumbersIgnoreTheDevicesCulture) {
    // Copied into a string, since a later setlocale call may overwrite the text it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A failed call changes nothing, so skipping here leaves no locale to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing";
    // German formatting writes 1.5 as "1,5", so a conversion that followed the global locale would
    // show in the results.
    const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
    auto analytics = Start();
    analytics->SetCustomProperty("ratio", 1.5f);
    // Both locales are restored before the first assertion, so a failing one can't leave German
    // formatting to later tests. The C locale comes second because setting the global C++ locale
    // can change it too.
    std::locale::global(previous);
    std::setlocale(LC_ALL, before.c_str());

    const Properties sent = SentProperties();
    // Five install properties and the ratio; the check also guards the indexing below.
    ASSERT_EQ(sent.size(), 6u);
    const std::regex invariant(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");
    EXPECT_TRUE(std::regex_match(sent[0].second, invariant)) << sent[0].second;
    EXPECT_EQ(sent[0].second, START_DATE);
    EXPECT_EQ(sent[5], (std::pair<std::string, std::string>{"ratio", "1.5"}));
}

TEST_F(AnalyticsManagerBaseTest, EachCustomPropertyGoesAloneAsText) {
    auto analytics = Start();
    SentProperties();
    // A string literal converts to bool more readily than to std::string, so without a fitting
    // overload this would arrive as "True".
    analytics->SetCustomProperty("ab_mode", "Mode2");
    analytics->SetCustomProperty("name", std::string("x"));
    analytics->SetCustomProperty("game_restarts_count", 3);
    // Booleans are expected with a capital letter, unlike the lower-case true of the event
    // parameters.
    analytics->SetCustomProperty("saves_lost", true);
    analytics->SetCustomProperty("tester", false);
    analytics->SetCustomProperty("k", -0.25f);
    EXPECT_EQ(sdk.Records("user_properties").size(), 6u);
    EXPECT_EQ(SentProperties(), (Properties{{"ab_mode", "Mode2"},
                                            {"name", "x"},
                                            {"game_restarts_count", "3"},
                                            {"saves_lost", "True"},
                                            {"tester", "False"},
                                            {"k", "-0.25"}}));
    analytics->SetUserProperties({{"a", "1"}, {"b", "2"}});
    ASSERT_EQ(sdk.Records("user_properties").size(), 1u) << "a whole dictionary in one call";
    EXPECT_EQ(SentProperties(), (Properties{{"a", "1"}, {"b", "2"}}));
}

TEST_F(AnalyticsManagerBaseTest, EventParametersReachTheEventsFileAsJson) {
    auto analytics = Start();
    analytics->LogEvent("no_params");
    // One value of each type. The float 0.1f widened to double would print as 0.10000000149011612,
    // so the expected 0.1 shows that it is written with float precision.
    analytics->LogEvent("typed", {{"i", 7}, {"b", true}, {"f", 0.1f}, {"d", 2.5}, {"s", "t\"x"}});
    analytics->LogEvent(QLPAnalytics::AD_IMPRESSION, {{"value", 0.01}});

    const std::vector<json> events = FileLines("event");
    ASSERT_EQ(events.size(), 2u) << "\"ad_impression\" never leaves the game";
    EXPECT_EQ(events[0].at("name"), "no_params");
    EXPECT_EQ(events[0].at("params"), json::object());
    EXPECT_EQ(events[0].at("target"), platform::SdkStandIn::FIREBASE_TARGET);
    EXPECT_EQ(events[0].at("timed"), false);
    EXPECT_EQ(events[0].at("internal"), false);
    EXPECT_EQ(events[1].at("name"), "typed");
    // Compared as text, so that parameter order and number format count as well as the values.
    EXPECT_EQ(events[1].at("params").dump(), R"({"i":7,"b":true,"f":0.1,"d":2.5,"s":"t\"x"})");
    EXPECT_EQ(log.Count(ELogLevel::Warning, "QLPAnalytics: LogEvent -> \"ad_impression\"", true), 1);
}

TEST_F(AnalyticsManagerBaseTest, WarningsAndErrorsCarryTheMessageAndItsFirstHundredCharacters) {
    struct Case {
        const char* name;
        bool error;
        std::string msg;
        std::string shortMsg;
    };
    const std::string long150(150, 'a');
    std::string accents;  // 120 two-byte characters
    // Each is one UTF-16 unit but two bytes, so the first hundred characters take 200 bytes.
    for (int i = 0; i < 120; ++i) accents += "\xC3\xA9";
    // The 99 letters leave room for one unit and the emoji needs two, so it is dropped whole. The
    // cut ends there: the "c" after it is not pulled in to fill the space.
    std::string emoji = std::string(99, 'b') + "\xF0\x9F\x98\x80" + "c";  // one character of two UTF-16 units at 100
    const Case cases[] = {
        {"short warning", false, "disk low", "disk low"},
        {"150 characters", false, long150, long150.substr(0, 100)},
        {"exactly 100", true, long150.substr(0, 100), long150.substr(0, 100)},
        {"two-byte characters are not split", true, accents, accents.substr(0, 200)},
        {"a character across the limit is left out", true, emoji, std::string(99, 'b')},
        {"empty", true, "", ""},
    };
    auto analytics = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops the install properties that Start() sent before the first row.
        sdk.ClearRecords();
        if (c.error) analytics->LogError("Saves", c.msg);
        else analytics->LogWarning("Saves", c.msg);
        const auto records = sdk.Records("event");
        ASSERT_EQ(records.size(), 1u);
        const json event = json::parse(records[0].line);
        EXPECT_EQ(event.at("name"), c.error ? "err" : "warn");
        // The full message travels beside the short one, and a message within the limit appears
        // the same in both.
        EXPECT_EQ(event.at("params").dump(), json({{"tag", "Saves"}, {"msg2", c.msg}, {"msg2_short", c.shortMsg}}).dump());
    }
}

TEST_F(AnalyticsManagerBaseTest, APaymentSendsTheStoreEventsOrTheUnreadablePrice) {
    auto analytics = Start();
    PurchaseResult result;
    result.ProductId = "starter_pack";
    result.StoreSpecificProductId = "store.starter_pack";
    result.LocalizedPrice = 4.99;
    result.LocalizedCurrencyISO = "EUR";

    // A readable price gives two events. Both carry ProductId rather than the store's own id, and
    // the area goes with the second only.
    analytics->LogPayment(result, 0);
    std::vector<json> events = FileLines("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("name"), "payment_verified");
    EXPECT_EQ(events[0].at("params").dump(), R"({"product_id":"starter_pack","localized_price":4.99,"currency_iso":"EUR"})");
    EXPECT_EQ(events[1].at("name"), "inapp_purchase");
    EXPECT_EQ(events[1].at("params").dump(), R"({"product_id":"starter_pack","revenue":4.99,"area":0})");

    // The price is still 4.99, but the flag alone decides: one unverified event replaces the pair,
    // without price or area.
    result.IsPriceGetError = true;
    analytics->LogPayment(result, 3);
    events = FileLines("event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].at("name"), "payment_unverified");
    EXPECT_EQ(events[2].at("params").dump(), R"({"product":"starter_pack","issue":"Price is null"})");
}

TEST_F(AnalyticsManagerBaseTest, MissionAndAttributionEventsPassThrough) {
    auto analytics = Start();
    analytics->LogMissionStarted(2, {{"missionName", "Loft"}});
    analytics->LogMissionComplete();
    analytics->LogAdjustEvent("ab12cd");
    // An empty token is still written as a record rather than dropped.
    analytics->LogAdjustEvent("");

    const std::vector<json> started = FileLines("mission_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].at("mission"), 2);
    EXPECT_EQ(started[0].at("params"), json({{"missionName", "Loft"}}));
    const std::vector<json> complete = FileLines("mission_complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].at("params"), json::object());
    const std::vector<json> attribution = FileLines("attribution");
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0].at("token"), "ab12cd");
    EXPECT_EQ(attribution[1].at("token"), "");
    EXPECT_EQ(attribution[1].at("params"), json::object());
}

TEST_F(AnalyticsManagerBaseTest, OnboardingFillsTheSharedParametersOnly) {
    auto analytics = Start();
    // Puts a tag and message through the manager first, so that anything they left in the shared
    // parameters would spoil the comparison at the end.
    analytics->LogWarning("t", "m");
    sdk.ClearRecords();
    analytics->LogOnBoarding(19, true);
    EXPECT_TRUE(sdk.Records("event").empty());
    // Exactly one entry: the step replaces earlier content, and the second argument leaves no
    // trace here.
    EXPECT_EQ(analytics->Params(), (QLPParams{{"step", 19}}));
}

}  // namespace
}  // namespace tapcast::modules
