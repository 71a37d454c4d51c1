/*
 * Calls the thin static fronts of the SDK and checks what arrives behind them: lines in the events
 * file, records kept by the SDK double, log lines and callbacks. Calls go in through the QLP
 * classes, and the test bed offers the other end, where the tests set the SDK's answers and read
 * what it took. Events are written without stepping a frame, while the fetch, the geo code and the
 * closing of a dialog need frames to pass. Tests that wait for an answer therefore subscribe or
 * pass their callback first and step the host afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modules/sdk/QLPAdjust.h"
#include "modules/sdk/QLPAnalytics.h"
#include "modules/sdk/QLPCore.h"
#include "modules/sdk/QLPCrashTool.h"
#include "modules/sdk/QLPDialogs.h"
#include "modules/sdk/QLPGameProgression.h"
#include "modules/sdk/QLPOpenURL.h"
#include "tests/modules/SdkTestSupport.h"

namespace tapcast::modules {
namespace {

using testing::SdkTestBed;

class SdkFacadesTest : public ::testing::Test {
protected:
    // The events file, one parsed object per line (members in file order).
    std::vector<nlohmann::ordered_json> Lines() const {
        // The file is read anew on each call. If it can't be opened the list is empty, and a line
        // that is not JSON throws and fails the test.
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(bed_.Sdk().EventsFile());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    SdkTestBed bed_;
};

TEST_F(SdkFacadesTest, AnalyticsEventsReachTheEventsFileWithTypedParamsInOrder) {
    // One parameter of each kind: text, int, float and bool. The suffix on 0.5f matters, because
    // 0.5 alone would be recorded as a double.
    QLPAnalytics::LogEvent("offer_shown", {{"offer", "welcome"}, {"area", 3}, {"discount", 0.5f}, {"first", true}});
    QLPAnalytics::LogEvent("game_start");
    // A whole float and a whole double read as an int would: only the types tell them apart.
    QLPAnalytics::LogEvent("game_restart", {{"secs", 60}, {"dollars", 2.0f}, {"value", 3.0}});
    QLPAnalytics::SetUserProperties({{"ab_mode", "Ab18Main"}});
    QLPAdjust::LogEvent("abc123", {{"area", 2}});
    // This call has no parameters, yet its line must still carry an empty params object and an
    // empty types list.
    QLPGameProgression::FirebaseEvents::MissionStarted(4);
    QLPGameProgression::FirebaseEvents::MissionComplete({{"secs", 12.25}});

    const auto lines = Lines();
    // Seven calls give seven lines in the order of the calls, and the indexes below rely on that.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["name"], "offer_shown");
    EXPECT_EQ(lines[0]["target"], 4);
    EXPECT_EQ(lines[0]["timed"], false);
    EXPECT_EQ(lines[0]["internal"], false);
    // Comparing the dumped text checks the order of the members as well as their values.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"offer":"welcome","area":3,"discount":0.5,"first":true})");
    EXPECT_EQ(lines[0]["types"].dump(), R"(["text","int","float","bool"])");
    EXPECT_EQ(lines[1]["name"], "game_start");
    EXPECT_EQ(lines[1]["params"].dump(), "{}");
    EXPECT_EQ(lines[1]["types"].dump(), "[]");
    EXPECT_EQ(lines[2]["params"].dump(), R"({"secs":60,"dollars":2,"value":3})");
    EXPECT_EQ(lines[2]["types"].dump(), R"(["int","float","double"])");
    EXPECT_EQ(lines[3]["properties"]["ab_mode"], "Ab18Main");
    // User properties are written without a list of types, unlike events.
    EXPECT_FALSE(lines[3].contains("types"));
    EXPECT_EQ(lines[4]["kind"], "attribution");
    EXPECT_EQ(lines[4]["token"], "abc123");
    EXPECT_EQ(lines[4]["types"].dump(), R"(["int"])");
    EXPECT_EQ(lines[5]["mission"], 4);
    EXPECT_EQ(lines[5]["params"].dump(), "{}");
    EXPECT_EQ(lines[5]["types"].dump(), "[]");
    EXPECT_EQ(lines[6]["params"].dump(), R"({"secs":12.25})");
    EXPECT_EQ(lines[6]["types"].dump(), R"(["double"])");
}

TEST_F(SdkFacadesTest, AdImpressionIsRefusedWithAWarning) {
    QLPAnalytics::LogEvent("ad_impression", {{"revenue", 0.01}});
    // The event must not reach the file at all; the warning that names it is the only trace.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(bed_.Count(ELogLevel::Warning, "\"ad_impression\""), 1u);
}

TEST_F(SdkFacadesTest, SetupStartsTheFetchWhoseEndIsRaisedOnce) {
    std::vector<bool> fetched;
    // Subscribed before Setup so that the end of the fetch can't be missed.
    QLPAnalytics::OnRemoteFetchCompletedEvent().Subscribe([&](bool ok) { fetched.push_back(ok); });
    bed_.WriteRemoteValues(R"({"race_isEnabled_tobrin": "false"})");
    // The value is already written but not fetched, so the facade still answers with an empty
    // text.
    EXPECT_EQ(QLPAnalytics::GetStringValue("race_isEnabled_tobrin"), "");

    QLPCore::Setup();
    EXPECT_TRUE(QLPCore::IsSetup());
    // A second Setup only warns. It starts no second fetch, which is why the list of results below
    // holds a single entry.
    QLPCore::Setup();
    EXPECT_EQ(bed_.Count(ELogLevel::Warning, "already set up"), 1u);
    bed_.Host().StepFor(1.0);

    EXPECT_EQ(fetched, std::vector<bool>{true});
    EXPECT_EQ(QLPAnalytics::GetStringValue("race_isEnabled_tobrin"), "false");
    // An unknown key reads the same as one not fetched yet, so callers can't tell the two apart by
    // the text.
    EXPECT_EQ(QLPAnalytics::GetStringValue("missing_tobrin"), "");
}

TEST_F(SdkFacadesTest, GeoCodeAndMusicComeOnTheMainThreadThroughTheFacades) {
    bed_.Sdk().Settings().geoCode = "NONE";
    // A start value that differs from the SDK's answer shows whether the callback has run at all.
    std::string code = "unset";
    QLPAnalytics::GetGeoCodeWhenReady([&](const std::string& c) { code = c; });
    std::vector<bool> music;
    QLPCore::PauseGameMusicEvent().Subscribe([&](bool paused) { music.push_back(paused); });
    // The callback must not run inside the call that registers it, but only once frames are
    // stepped.
    EXPECT_EQ(code, "unset");
    bed_.Host().StepFor(1.0);
    EXPECT_EQ(code, "NONE");
    // Unlike the geo code, this event reaches its subscriber at once, with no frame in between.
    bed_.Sdk().RaisePauseGameMusic(true);
    EXPECT_EQ(music, std::vector<bool>{true});
}

TEST_F(SdkFacadesTest, DialogsAndBreadcrumbsAreRecorded) {
    bed_.Sdk().Settings().privacyShouldShow = true;
    EXPECT_TRUE(QLPPrivacySettings::ShouldShowPrivacySettings());
    bool closed = false;
    QLPPrivacySettings::ShowPrivacySettings([&] { closed = true; });
    // The close callback comes within two frames of showing the dialog.
    bed_.Host().StepFrames(2);
    EXPECT_TRUE(closed);
    QLPRateUs::Popup();
    EXPECT_EQ(bed_.Sdk().RatePopupCount(), 1);
    QLPCrashTool::AddBreadCrumb("[Info][Startup] GameStartup: Start -> SESSION START");
    EXPECT_EQ(bed_.Sdk().Breadcrumbs(), std::vector<std::string>{"[Info][Startup] GameStartup: Start -> SESSION START"});
}

TEST_F(SdkFacadesTest, OpenUrlTakesOnlyWebAddressesAndNeverLogsARefusedText) {
    struct Case {
        std::string url;
        bool accepted;
    };
    // A web scheme alone is not enough: the refused https rows hold spaces, a line break or
    // characters with a meaning to a shell. A scheme followed by two slashes is not enough either,
    // as the second javascript row shows, and "--help" has no scheme at all.
    const std::vector<Case> cases = {
        {"https://example.com/promo?from=game", true},
        {"http://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(document.cookie)", false},
        {"javascript://example.com/%0Aalert(1)", false},
        {"https://example.com/$(touch /tmp/pwned)", false},
        {"https://example.com/`touch /tmp/pwned`", false},
        {"https://example.com/;touch /tmp/pwned", false},
        {"https://example.com/ && touch /tmp/pwned", false},
        {"https://example.com/|sh", false},
        {"https://example.com/\nrm", false},
        {"--help", false},
    };
    for (const Case& c : cases) {
        // Cleared for each address so that the counts below belong to this one alone.
        bed_.ClearLines();
        EXPECT_EQ(QLPOpenURL::Open(c.url), c.accepted) << c.url;
        if (c.accepted) {
            EXPECT_EQ(bed_.Count(ELogLevel::Info, c.url), 1u) << c.url;
        } else {
            // Exactly one warning is required before its text is read by index; a failure here
            // ends the whole test.
            ASSERT_EQ(bed_.Lines(ELogLevel::Warning).size(), 1u) << c.url;
            // The warning may say that an address was refused but must not repeat it.
            EXPECT_EQ(bed_.Lines(ELogLevel::Warning)[0].find(c.url), std::string::npos) << c.url;
        }
    }
    const auto opened = bed_.Sdk().Records("open_url");
    // Only the two accepted addresses reach the SDK, in the order they were opened; refused ones
    // leave no record.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "https://example.com/promo?from=game");
}

}  // namespace
}  // namespace tapcast::modules
