#include "platform/sdk/SdkStandIn.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/sdk/SdkParams.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

using Ordered = nlohmann::ordered_json;

// Remembers the listener's calls.
struct RecordingListener final : ISdkListener {
    // One entry per call, so comparing the whole vector checks count and order as well as values:
    // {false} means exactly one fetch ended, and it failed.
    std::vector<bool> fetches;
    std::vector<bool> music;
    void OnRemoteFetchCompleted(bool success) override { fetches.push_back(success); }
    void OnPauseGameMusic(bool paused) override { music.push_back(paused); }
};

SdkStandInSettings SettingsIn(const testing::TempDir& dir) {
    SdkStandInSettings s;
    s.eventsFile = dir / "sdk_events.jsonl";
    s.remoteValuesFile = dir / "remote_config.json";
    return s;
}

class SdkStandInTest : public ::testing::Test {
protected:
    SdkStandInTest() : sdk_(SettingsIn(dir_)) {
        SdkStandIn::Install(&sdk_);
        SdkStandIn::SetListener(&listener_);
    }
    ~SdkStandInTest() override {
        SdkStandIn::SetListener(nullptr);
        SdkStandIn::Install(nullptr);
    }

    // Every line of the events file, each read as one JSON object (members in file order).
    std::vector<Ordered> Lines() const {
        std::vector<Ordered> lines;
        // Whether the file is missing or empty, the loop ends at once, so a test where nothing was
        // logged gets an empty list and no error.
        std::ifstream in(sdk_.EventsFile());
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(Ordered::accept(line)) << line;
            // EXPECT_TRUE reports a bad line but lets the test go on, and parse would throw on it,
            // so the line is left out. The caller's line count then comes out short as well.
            if (!Ordered::accept(line)) continue;
            Ordered parsed = Ordered::parse(line);
            EXPECT_TRUE(parsed.is_object()) << line;
            lines.push_back(std::move(parsed));
        }
        return lines;
    }

    // The order of these members matters. dir_ must exist before sdk_, whose settings are built
    // from its paths, and destruction runs in reverse, so sdk_ goes before the host it runs on and
    // the directory that holds its files.
    testing::TempDir dir_;
    FrameHost host_;
    RecordingListener listener_;
    SdkStandIn sdk_;
};

TEST(SdkParamsTest, TypedParamsAreWrittenInOrderAndNoneIsAnEmptyObject) {
    struct Case {
        const char* what;
        SdkParams params;
        std::string json;
    };
    // The expected texts are compared byte for byte. The float 0.1f has to come out as 0.1, not as
    // the longer digits it would show once widened to double, and negative zero keeps its sign.
    // Values JSON cannot express become null, and a broken UTF-8 byte becomes the three bytes EF
    // BF BD.
    const std::vector<Case> cases = {
        {"none", {}, "{}"},
        {"each type in order",
         {{"zeta", 3}, {"alpha", true}, {"f", 0.1f}, {"d", 0.1}, {"s", "text"}},
         R"({"zeta":3,"alpha":true,"f":0.1,"d":0.1,"s":"text"})"},
        {"extremes", {{"i", std::numeric_limits<std::int32_t>::min()}, {"big", 1e20f}, {"neg0", -0.0}},
         R"({"i":-2147483648,"big":1e+20,"neg0":-0})"},
        {"escapes", {{"quote\"key", "line\nbreak \\ \"q\""}}, R"({"quote\"key":"line\nbreak \\ \"q\""})"},
        {"not UTF-8 becomes U+FFFD", {{"s", std::string("a\xff" "b")}}, "{\"s\":\"a\xEF\xBF\xBD" "b\"}"},
        {"no NaN or infinity in JSON",
         {{"nan", std::numeric_limits<float>::quiet_NaN()}, {"inf", std::numeric_limits<double>::infinity()}},
         R"({"nan":null,"inf":null})"},
        {"a name twice stays twice", {{"a", 1}, {"a", 2}}, R"({"a":1,"a":2})"},
    };
    for (const Case& c : cases) {
        const std::string json = SdkParamsToJson(c.params);
        EXPECT_EQ(json, c.json) << c.what;
        // Guards the table itself: an expected text that is not valid JSON would otherwise pass as
        // long as the writer made the same mistake.
        EXPECT_TRUE(nlohmann::json::accept(json)) << c.what;
    }
}

TEST_F(SdkStandInTest, EventsFileHoldsOneJsonObjectPerLineWithNamesAndParamsAsSent) {
    sdk_.LogEvent("level_up", SdkParamsToJson({{"area", 2}, {"offer", "welcome"}, {"k", 1.5f}}),
                  SdkStandIn::FIREBASE_TARGET, false, false);
    sdk_.LogEvent("session_start", SdkParamsToJson({}), SdkStandIn::FIREBASE_TARGET, false, false);
    sdk_.SetUserProperties({{"ab_mode", "Ab18Main"}, {"payer", "no"}});
    sdk_.LogAttribution("", SdkParamsToJson({{"step", 1}}));
    sdk_.LogMissionStarted(7, SdkParamsToJson({}));
    sdk_.LogMissionComplete(SdkParamsToJson({{"area", 7}}));
    sdk_.LogEvent("bad_params", "not json {", SdkStandIn::FIREBASE_TARGET, false, false);
    sdk_.LogEvent("line\nbreak", "{}", SdkStandIn::FIREBASE_TARGET, true, true);

    const std::vector<Ordered> lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    // Numbering starts at 1 and is shared by all kinds of line, so a lost, doubled or reordered
    // line shows up here before the fields are looked at.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["seq"], i + 1);

    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "level_up");
    EXPECT_EQ(lines[0]["target"], 4);
    EXPECT_EQ(lines[0]["timed"], false);
    EXPECT_EQ(lines[0]["internal"], false);
    // Needs ordered_json: the plain json type sorts its members and would dump area, k, offer,
    // hiding whether the order sent was kept.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"area":2,"offer":"welcome","k":1.5})");
    EXPECT_EQ(lines[1]["name"], "session_start");
    EXPECT_EQ(lines[1]["params"].dump(), "{}");
    EXPECT_EQ(lines[2]["kind"], "user_properties");
    EXPECT_EQ(lines[2]["properties"].dump(), R"({"ab_mode":"Ab18Main","payer":"no"})");
    EXPECT_EQ(lines[3]["kind"], "attribution");
    EXPECT_EQ(lines[3]["token"], "");
    EXPECT_EQ(lines[3]["params"]["step"], 1);
    EXPECT_EQ(lines[4]["kind"], "mission_started");
    EXPECT_EQ(lines[4]["mission"], 7);
    EXPECT_EQ(lines[4]["params"].dump(), "{}");
    EXPECT_EQ(lines[5]["kind"], "mission_complete");
    EXPECT_EQ(lines[5]["params"]["area"], 7);
    // A params text that is not an object is kept as text; the line stays one valid object.
    EXPECT_FALSE(lines[6].contains("params"));
    EXPECT_EQ(lines[6]["params_text"], "not json {");
    // The name's line break is escaped in the file. Written raw it would cut the object in two,
    // and Lines() would find two broken lines.
    EXPECT_EQ(lines[7]["name"], "line\nbreak");
    EXPECT_EQ(lines[7]["timed"], true);

    // The filter keeps one kind out of the eight lines: level_up, session_start, bad_params and
    // the name with the line break.
    const auto events = sdk_.Records("event");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "level_up");
}

TEST_F(SdkStandInTest, RecordsInMemoryAreBoundedWhileTheFileKeepsAll) {
    // With room for three, the fourth and fifth events push out e0 and e1, so e2 is the oldest
    // left in memory while the file still has all five.
    sdk_.Settings().recordCapacity = 3;
    for (int i = 0; i < 5; ++i) sdk_.LogEvent("e" + std::to_string(i), "{}", SdkStandIn::FIREBASE_TARGET, false, false);
    const auto records = sdk_.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.front().name, "e2");
    EXPECT_EQ(Lines().size(), 5u);
}

TEST_F(SdkStandInTest, FetchEndsAfterItsDelayEvenWithoutValuesFile) {
    sdk_.Settings().remoteFetchDelaySeconds = 0.5;
    ASSERT_TRUE(sdk_.Setup());
    // A second Setup is turned down and starts no second fetch; the single listener entry below
    // depends on that.
    EXPECT_FALSE(sdk_.Setup());
    host_.StepFor(0.4);
    EXPECT_FALSE(sdk_.IsRemoteFetchCompleted());
    EXPECT_TRUE(listener_.fetches.empty());
    // The steps add up to 0.6 seconds, past the 0.5 second delay. They stay clear of the exact
    // moment, so the test does not depend on which frame lands on it.
    host_.StepFor(0.2);
    EXPECT_TRUE(sdk_.IsRemoteFetchCompleted());
    // Completed does not mean successful: with no values file the fetch still ends, and the
    // listener hears false.
    EXPECT_EQ(listener_.fetches, std::vector<bool>{false});
    EXPECT_FALSE(sdk_.GetRemoteValue("race_isEnabled_tobrin").has_value());
}

TEST_F(SdkStandInTest, FetchReadsTheValuesFileAsTexts) {
    // Values of mixed types, all handed out as text. A string loses only its quotes, numbers and
    // booleans are written out, and a null member counts as having no value.
    ASSERT_TRUE(testing::WritePlain(sdk_.RemoteValuesFile(), R"({
        "race_isEnabled_tobrin": "false",
        "holdDurationMax_tobrin": 12.5,
        "piggy_goldBase_tobrin": 40,
        "goldenTip_tobrin": false,
        "huge_tobrin": 1e300,
        "absent_tobrin": null
    })"));
    sdk_.Setup();
    EXPECT_FALSE(sdk_.GetRemoteValue("race_isEnabled_tobrin").has_value()) << "no value before the fetch ends";
    host_.StepFor(1.0);
    EXPECT_EQ(listener_.fetches, std::vector<bool>{true});
    EXPECT_EQ(sdk_.GetRemoteValue("race_isEnabled_tobrin"), "false");
    EXPECT_EQ(sdk_.GetRemoteValue("holdDurationMax_tobrin"), "12.5");
    EXPECT_EQ(sdk_.GetRemoteValue("piggy_goldBase_tobrin"), "40");
    EXPECT_EQ(sdk_.GetRemoteValue("goldenTip_tobrin"), "false");
    EXPECT_EQ(sdk_.GetRemoteValue("huge_tobrin"), "1e+300");
    EXPECT_FALSE(sdk_.GetRemoteValue("absent_tobrin").has_value());
}

TEST_F(SdkStandInTest, BrokenValuesFileGivesNoValuesAndAFailedFetch) {
    ASSERT_TRUE(testing::WritePlain(sdk_.RemoteValuesFile(), R"(["not", "an object"])"));
    // Has to exist before the fetch runs, so that the warning about the values file is caught.
    ConsoleRecorder console;
    sdk_.Setup();
    host_.StepFor(1.0);
    EXPECT_EQ(listener_.fetches, std::vector<bool>{false});
    ASSERT_EQ(console.Texts(ConsoleKind::Warning).size(), 1u);
    EXPECT_NE(console.Texts(ConsoleKind::Warning)[0].find("remote_config.json not used"), std::string::npos);
    EXPECT_FALSE(sdk_.GetRemoteValue("not").has_value());
}

TEST_F(SdkStandInTest, FetchResultAndANeverEndingFetchAreScripted) {
    // There is no values file here, which by itself would give false as in the tests above. The
    // scripted result wins over it.
    sdk_.Settings().remoteFetchResult = true;
    sdk_.Setup();
    host_.StepFor(1.0);
    EXPECT_EQ(listener_.fetches, std::vector<bool>{true});

    SdkStandIn other(SettingsIn(dir_));
    // Set before Setup. Thirty seconds is far beyond the one second in which the fetch above
    // ended.
    other.Settings().remoteFetchNeverEnds = true;
    other.Setup();
    host_.StepFor(30.0);
    EXPECT_FALSE(other.IsRemoteFetchCompleted());
}

TEST_F(SdkStandInTest, RemoteValuesAndParamsReadTheSameUnderACommaDecimalLocale) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) FAIL() << "locale de_DE.UTF-8 missing; run: bash scripts/deps.sh";
    const auto values = SdkStandIn::ParseRemoteValues(R"({"a": 12.5, "b": "0.25", "c": 1e-3})");
    const std::string params = SdkParamsToJson({{"f", 2.5f}, {"d", 0.125}});
    // Put back before the first assertion: ASSERT_TRUE returns on failure, and the comma locale
    // would then leak into the tests that follow in this process.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->at("a"), "12.5");
    EXPECT_EQ(values->at("b"), "0.25");
    // A JSON number is read and written out again, so 1e-3 becomes 0.001, while the quoted 0.25 is
    // passed on as it stands.
    EXPECT_EQ(values->at("c"), "0.001");
    EXPECT_EQ(params, R"({"f":2.5,"d":0.125})");
}

TEST_F(SdkStandInTest, GeoCodeComesAfterItsDelayOrNever) {
    sdk_.Settings().geoCode = "DE";
    sdk_.Settings().geoCodeDelaySeconds = 1.0;
    std::vector<std::string> answers;
    sdk_.RequestGeoCode([&](const std::string& code) { answers.push_back(code); });
    host_.StepFor(0.9);
    EXPECT_TRUE(answers.empty());
    host_.StepFor(0.2);
    EXPECT_EQ(answers, std::vector<std::string>{"DE"});

    // The first answer stays in the list, so a size of 1 after another minute means the second
    // request got none.
    sdk_.Settings().geoCodeNeverAnswers = true;
    sdk_.RequestGeoCode([&](const std::string& code) { answers.push_back(code); });
    host_.StepFor(60.0);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(SdkStandInTest, PendingAnswersAreDroppedWithTheStandIn) {
    int answers = 0;
    {
        SdkStandIn shortLived(SettingsIn(dir_));
        shortLived.RequestGeoCode([&](const std::string&) { ++answers; });
        shortLived.Setup();
    }
    host_.StepFor(2.0);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(listener_.fetches.empty());
}

TEST_F(SdkStandInTest, BreadcrumbsStayInABoundedRingCutOnCharacterBounds) {
    sdk_.Settings().breadcrumbCapacity = 3;
    sdk_.Settings().breadcrumbMaxBytes = 4;
    for (const char* text : {"one", "two", "three", "four"}) sdk_.AddBreadcrumb(text);
    // Four texts in a ring of three drop "one", and "three" is cut to its first four bytes.
    EXPECT_EQ(sdk_.Breadcrumbs(), (std::vector<std::string>{"two", "thre", "four"}));
    sdk_.AddBreadcrumb("ab\xC3\xA9z");  // "abéz": four bytes end after the é
    EXPECT_EQ(sdk_.Breadcrumbs().back(), "ab\xC3\xA9");
    sdk_.AddBreadcrumb("abc\xC3\xA9");  // the cut would split the é: it goes before it
    EXPECT_EQ(sdk_.Breadcrumbs().back(), "abc");
    EXPECT_TRUE(Lines().empty()) << "breadcrumbs stay out of the events file by default";
}

TEST_F(SdkStandInTest, BreadcrumbsKeepTheNewestInOrderAcrossCapacityChanges) {
    sdk_.Settings().breadcrumbCapacity = 3;
    for (const char* text : {"a", "b", "c", "d", "e"}) sdk_.AddBreadcrumb(text);  // wrapped once
    EXPECT_EQ(sdk_.Breadcrumbs(), (std::vector<std::string>{"c", "d", "e"}));
    sdk_.Settings().breadcrumbCapacity = 4;  // grown: the ring fills up again from the oldest
    // The ring holds c, d, e when it grows to four: f fills the free place and g pushes out c.
    for (const char* text : {"f", "g"}) sdk_.AddBreadcrumb(text);
    EXPECT_EQ(sdk_.Breadcrumbs(), (std::vector<std::string>{"d", "e", "f", "g"}));
    sdk_.Settings().breadcrumbCapacity = 2;  // shrunk: the newest stay
    sdk_.AddBreadcrumb("h");
    EXPECT_EQ(sdk_.Breadcrumbs(), (std::vector<std::string>{"g", "h"}));
    sdk_.AddBreadcrumb("i");
    EXPECT_EQ(sdk_.Breadcrumbs(), (std::vector<std::string>{"h", "i"}));
    // No capacity means nothing is kept: the next add also clears what was there.
    sdk_.Settings().breadcrumbCapacity = 0;
    sdk_.AddBreadcrumb("j");
    EXPECT_TRUE(sdk_.Breadcrumbs().empty());
}

TEST_F(SdkStandInTest, PrivacyDialogClosesByItselfOrWhenTheTestSays) {
    int closed = 0;
    sdk_.ShowPrivacySettings([&] { ++closed; });
    // The callback never runs inside the show call, even when the dialog closes by itself; it
    // comes in a later frame.
    EXPECT_EQ(closed, 0);
    host_.StepFrames(2);
    EXPECT_EQ(closed, 1);

    sdk_.Settings().privacyClosesByItself = false;
    sdk_.ShowPrivacySettings([&] { ++closed; });
    host_.StepFrames(10);
    EXPECT_EQ(closed, 1);
    // Closing by hand runs the callback before it returns, with no frame in between. The second
    // call finds no open dialog and returns false.
    EXPECT_TRUE(sdk_.ClosePrivacySettings());
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(sdk_.ClosePrivacySettings());
    EXPECT_EQ(sdk_.PrivacyShownCount(), 2);
}

TEST_F(SdkStandInTest, RatePopupAndPauseMusicAreRecorded) {
    sdk_.ShowRatePopup();
    sdk_.RaisePauseGameMusic(true);
    sdk_.RaisePauseGameMusic(false);
    EXPECT_EQ(sdk_.RatePopupCount(), 1);
    EXPECT_EQ(listener_.music, (std::vector<bool>{true, false}));
    const auto lines = Lines();
    // One line for the popup and one for each of the two music calls.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "rate_popup");
    EXPECT_EQ(lines[1]["kind"], "pause_music");
    EXPECT_EQ(lines[1]["paused"], true);
}

TEST_F(SdkStandInTest, UrlsAreCheckedLoggedAndNotOpenedByDefault) {
    EXPECT_EQ(sdk_.OpenUrl("https://example.com/privacy?lang=de&x=1"), ESdkUrlResult::Logged);
    EXPECT_EQ(sdk_.OpenUrl("file:///etc/passwd"), ESdkUrlResult::Refused);
    EXPECT_EQ(sdk_.OpenUrl("https://example.com/$(reboot)"), ESdkUrlResult::Refused);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "open_url");
    EXPECT_EQ(lines[0]["url"], "https://example.com/privacy?lang=de&x=1");
    EXPECT_EQ(lines[0]["result"], "logged");
    // A refused address is logged too, under its own kind and with the verdict as its reason.
    EXPECT_EQ(lines[1]["kind"], "open_url_refused");
    EXPECT_EQ(lines[1]["reason"], "NotHttp");
    EXPECT_EQ(lines[2]["reason"], "BadCharacter");
}

}  // namespace
}  // namespace tapcast::platform
