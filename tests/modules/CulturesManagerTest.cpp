/*
 * Drives country and language detection in simulated frame time and checks what ends up in the
 * manager, in the preferences and in the log. A test stores the preferences of an earlier start,
 * builds a manager with a parsed device locale, and lets Detect() begin the detection, start the
 * wait and step frames while a scripted geo code arrives at a chosen time. Detect() keeps stepping
 * after the wait has ended, so that late answers are seen as well. Preferences, clock and log
 * belong to the fixture, and tests with several cases have to clear or offset them between cases.
 */
#include "modules/cultures/CulturesManager.h"
#include "modules/cultures/SdkGeoCodeSource.h"

#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/locale/DeviceLocale.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"
#include "tests/modules/CulturesAndOfflineLog.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using platform::DeviceLocale;
using platform::FrameHost;
using platform::Preferences;
using testing::ModulesLogCapture;

// The SDK's geo code, answered when the test says so.
class ScriptedGeoCodes final : public IGeoCodeSource {
public:
    // The callback is only stored, never called from here, so a detection cannot get its code
    // before the test calls Answer().
    void GetGeoCodeWhenReady(GeoCodeCallback onCode) override { callbacks.push_back(std::move(onCode)); }
    void Answer(std::string_view code) {
        // Callbacks stay in the list after being called, so its size is the number of requests
        // made since the last clear. A second Answer() would call the same ones again.
        for (auto& callback : callbacks) callback(code);
    }
    std::vector<GeoCodeCallback> callbacks;
};

struct Answer {
    // Detect() compares this with the host's absolute unscaled time. The case table holds it
    // relative to the start of a case and shifts it before the call.
    double atSeconds;
    std::string code;
};

// Preferences left by an earlier start. An empty optional means the key is absent, which is a
// different case from a stored zero or empty string.
struct Stored {
    std::optional<std::string> country;
    // A plain int and not a LanguageSource, so that a value outside the enum, such as 7, can be
    // stored too.
    std::optional<int> langSource;
    std::optional<std::string> lang;
};

class CulturesFixture : public ::testing::Test {
protected:
    Preferences& Prefs() { return prefs_; }

    void Store(const Stored& stored) {
        if (stored.country) prefs_.SetString(CulturesManager::PP_COUNTRY_KEY, *stored.country);
        if (stored.langSource) prefs_.SetInt(CulturesManager::PP_LANG_SOURCE_KEY, *stored.langSource);
        if (stored.lang) prefs_.SetString(CulturesManager::PP_CURRENT_LANG_KEY, *stored.lang);
    }
    std::optional<std::string> StoredCountry() const {
        // Asking for the key first keeps "nothing stored" apart from whatever GetString gives for
        // a missing key.
        if (!prefs_.HasKey(CulturesManager::PP_COUNTRY_KEY)) return std::nullopt;
        return prefs_.GetString(CulturesManager::PP_COUNTRY_KEY);
    }

    // Runs one detection with a 5 s time-out; gives the unscaled time at which it ended, or
    // nothing. Steps on until `runUntil` either way, answering on time.
    std::optional<double> Detect(CulturesManager& cultures, const std::optional<Answer>& answer, double runUntil,
                                 std::vector<float>* progress = nullptr) {
        // Has to come before the wait, which otherwise fails with a logic_error. It is also where
        // the five-second bound is set.
        cultures.BeginDetection(5.0f);
        std::function<void(float)> onProgress;
        // Without a progress list the function stays empty, so the wait also has to cope with
        // having no callback to report to.
        if (progress) onProgress = [progress](float p) { progress->push_back(p); };
        platform::Task<> detection = cultures.WaitDetectionEndAsync(onProgress);
        detection.Start();
        std::optional<double> endedAt;
        bool answered = false;
        // The end is looked for before the answer is given, so an answer given in one pass is
        // noticed in the next, one frame later. A wait that is over as soon as it starts is
        // recorded at the start time itself, before any step.
        while (host_.UnscaledTime() < runUntil) {
            if (!endedAt && detection.IsDone()) endedAt = host_.UnscaledTime();
            if (answer && !answered && host_.UnscaledTime() >= answer->atSeconds) {
                geo_.Answer(answer->code);
                answered = true;
            }
            host_.Step();
        }
        // The last step may have finished the wait after the check inside the loop, so it is
        // looked at once more.
        if (!endedAt && detection.IsDone()) endedAt = host_.UnscaledTime();
        if (detection.IsDone()) detection.Result();  // rethrows a failure
        return endedAt;
    }

    testing::TempDir dir_;
    // Built from dir_, so it must stay declared after it. That order also destroys the preferences
    // before their folder.
    Preferences prefs_{dir_ / "prefs.json"};
    FrameHost host_;
    ScriptedGeoCodes geo_;
    ModulesLogCapture log_;
};

// Every way the country and language are found, as one table.
TEST_F(CulturesFixture, DetectionPaths) {
    struct Line {
        ELogLevel level;
        std::string message;
    };
    struct Case {
        const char* what;
        Stored stored;
        const char* deviceLocale;
        std::optional<Answer> answer;
        // expected
        double endsAt;
        // Expected codes are lower case although the SDK and the locale names give upper case:
        // "US" becomes "us". Country and language are separate, so ja_JP yields country "jp" and
        // language "ja".
        std::string country;
        std::optional<std::string> storedCountry;  // after the SDK answered, late ones too
        std::string lang;
        LanguageSource source;
        // When empty, the row makes no statement about extra log lines; only the summary line is
        // checked for it.
        std::optional<Line> line;
    };
    const double FRAME = 1.0 / 60;
    // Three sources compete for the country: a stored one ends the wait at 0 s, a usable SDK code
    // ends it on arrival and is stored, and the device's region is used otherwise without being
    // stored. The language never comes from the SDK: with "US" answered on a de_DE device the
    // result is country "us" and language "de".
    const Case cases[] = {
        {"first start, the SDK answers US", {}, "de_DE.UTF-8", Answer{1.0, "US"},
         1.0, "us", "us", "de", LanguageSource::System, std::nullopt},
        {"the SDK answers NONE in Germany", {}, "de_DE.UTF-8", Answer{0.5, "NONE"},
         0.5, "de", std::nullopt, "de", LanguageSource::System,
         Line{ELogLevel::Warning, "Retrieved country info from service is null, use system instead"}},
        {"the SDK answers an empty code", {}, "fr_FR.UTF-8", Answer{0.5, ""},
         0.5, "fr", std::nullopt, "fr", LanguageSource::System,
         Line{ELogLevel::Warning, "Retrieved country info from service is null, use system instead"}},
        {"a stored country ends at once, the SDK never answers", {"fr", {}, {}}, "de_DE.UTF-8", std::nullopt,
         0.0, "fr", "fr", "de", LanguageSource::System, Line{ELogLevel::Verbose, "Get country from player prefs"}},
        {"a stored country wins over a later SDK answer", {"fr", {}, {}}, "de_DE.UTF-8", Answer{0.2, "US"},
         0.0, "fr", "fr", "de", LanguageSource::System, std::nullopt},
        {"the SDK never answers: the bound ends the wait, nothing stored", {}, "ja_JP.UTF-8", std::nullopt,
         5.0, "jp", std::nullopt, "ja", LanguageSource::System,
         Line{ELogLevel::Warning, "Country info from service did not come in 5 s, use system instead"}},
        {"an answer after the bound is kept for the next start only", {}, "de_DE.UTF-8", Answer{6.5, "GB"},
         5.0, "de", "gb", "de", LanguageSource::System,
         Line{ELogLevel::Verbose, "Country from service came late, stored for the next start: gb"}},
        {"an unusable answer after the bound stores nothing", {}, "de_DE.UTF-8", Answer{6.5, "NONE"},
         5.0, "de", std::nullopt, "de", LanguageSource::System, std::nullopt},
        {"a user-selected language stays", {{}, 1, "es"}, "de_DE.UTF-8", Answer{0.1, "DE"},
         0.1, "de", "de", "es", LanguageSource::UserSelected,
         Line{ELogLevel::Info, "Using user-selected language: es"}},
        {"user-selected but no stored language: the device's", {{}, 1, {}}, "it_IT.UTF-8", Answer{0.1, "IT"},
         0.1, "it", "it", "it", LanguageSource::System, Line{ELogLevel::Info, "Using system language: it"}},
        {"the device language changed since the last start", {{}, 0, "fr"}, "de_DE.UTF-8", Answer{0.1, "DE"},
         0.1, "de", "de", "de", LanguageSource::System,
         Line{ELogLevel::Info, "System language changed from fr to de"}},
        {"an unknown stored source counts as the system's", {{}, 7, "fr"}, "de_DE.UTF-8", Answer{0.1, "DE"},
         0.1, "de", "de", "de", LanguageSource::System, std::nullopt},
        {"a C locale device with no SDK answer", {}, "C", std::nullopt,
         5.0, "us", std::nullopt, "en", LanguageSource::System, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share the fixture, so what one row stored, logged or asked for is removed
        // before the next. The clock cannot be turned back, which is why times are taken relative
        // to start.
        prefs_.DeleteAll();
        log_.Clear();
        geo_.callbacks.clear();
        Store(c.stored);
        CulturesManager cultures(geo_, prefs_, DeviceLocale::Parse(c.deviceLocale));
        const double start = host_.UnscaledTime();
        // Runs half a second past the later of the two events. For the "GB" answer that is
        // max(5.0, 6.5) + 0.5 = 7.0 s, long enough to see the late code stored; with no answer it
        // is 5.5 s.
        const double last = std::max(c.endsAt, c.answer ? c.answer->atSeconds : 0.0) + 0.5;
        std::optional<Answer> answer = c.answer;
        if (answer) answer->atSeconds += start;
        const std::optional<double> endedAt = Detect(cultures, answer, start + last);

        ASSERT_TRUE(endedAt.has_value()) << "the detection never ended";
        // Two frames of slack cover the step between an answer and its discovery, and the frame on
        // which the target time is first reached.
        EXPECT_NEAR(*endedAt - start, c.endsAt, 2 * FRAME);
        EXPECT_EQ(cultures.Country(), c.country);
        EXPECT_EQ(StoredCountry(), c.storedCountry);
        EXPECT_EQ(cultures.Lang(), c.lang);
        EXPECT_EQ(cultures.LangSource(), c.source);
        // The language and its source are stored as chosen.
        EXPECT_EQ(prefs_.GetString(CulturesManager::PP_CURRENT_LANG_KEY), c.lang);
        // The default of -1 makes a missing key differ from the expected source, so the check also
        // proves that the value was written.
        EXPECT_EQ(prefs_.GetInt(CulturesManager::PP_LANG_SOURCE_KEY, -1), static_cast<int>(c.source));
        if (c.line) {
            EXPECT_EQ(log_.Count(c.line->level, c.line->message), 1);
        }
        const std::string summary = "Country: " + c.country + ", Lang: " + c.lang +
                                    ", Source: " + (c.source == LanguageSource::System ? "System" : "UserSelected");
        EXPECT_EQ(log_.Count(ELogLevel::Info, summary), 1);
        EXPECT_EQ(geo_.callbacks.size(), 1u) << "the SDK is asked once per detection";
    }
}

TEST_F(CulturesFixture, ProgressRunsOverTheTimeOutAndEndsAtOneWhenDetectionEndsEarly) {
    CulturesManager cultures(geo_, prefs_, DeviceLocale::Parse("de_DE"));
    std::vector<float> progress;
    const double start = host_.UnscaledTime();
    // One second is well inside the five-second bound, so the filler is cut short and has to jump
    // to its end value.
    ASSERT_TRUE(Detect(cultures, Answer{start + 1.0, "DE"}, start + 2.0, &progress).has_value());
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f) << "stopping the filler reports the end";
    // One second of a five-second display passed before the answer.
    EXPECT_NEAR(progress[progress.size() - 2], 0.2f, 0.03f);
}

TEST_F(CulturesFixture, TheSdkSourceTakesTheStandInsGeoCode) {
    platform::SdkStandInSettings settings;
    settings.eventsFile = dir_ / "sdk_events.jsonl";
    settings.remoteValuesFile = dir_ / "remote_config.json";
    settings.geoCode = "BR";
    settings.geoCodeDelaySeconds = 0.5;
    platform::SdkStandIn sdk(settings);
    platform::SdkStandIn::Install(&sdk);
    {
        CulturesManager cultures(SdkGeoCodeSource::Instance(), prefs_, DeviceLocale::Parse("de_DE"));
        const double start = host_.UnscaledTime();
        const std::optional<double> endedAt = Detect(cultures, std::nullopt, start + 1.0);
        ASSERT_TRUE(endedAt.has_value());
        EXPECT_NEAR(*endedAt - start, 0.5, 0.05);
        EXPECT_EQ(cultures.Country(), "br");
        EXPECT_EQ(StoredCountry(), "br");
    }
    platform::SdkStandIn::Install(nullptr);
}

TEST_F(CulturesFixture, WaitingWithoutBeginningIsRefused) {
    CulturesManager cultures(geo_, prefs_, DeviceLocale::Parse("de_DE"));
    platform::Task<> wait = cultures.WaitDetectionEndAsync({});
    wait.Start();
    // The refusal is immediate: the task is done without a single frame step. The exception is
    // held in the task and comes out at Result(), not at Start().
    ASSERT_TRUE(wait.IsDone());
    EXPECT_THROW(wait.Result(), std::logic_error);
}

TEST_F(CulturesFixture, LanguageOperationsStoreWhatTheySet) {
    CulturesManager cultures(geo_, prefs_, DeviceLocale::Parse("de_DE"));
    struct Step {
        const char* what;
        std::function<void()> run;
        std::string lang;
        LanguageSource source;
        std::string line;
    };
    // The steps run in order on one manager and build on each other. "hi" keeps UserSelected only
    // because "es" was picked before it, and "en" keeps System only because of the reset before
    // it.
    const Step steps[] = {
        {"the player picks Spanish", [&] { cultures.SetUserSelectedLanguage("es"); }, "es", LanguageSource::UserSelected,
         "User selected language: es"},
        {"start-up applies Hindi, the source stays", [&] { cultures.UpdateLanguage("hi"); }, "hi",
         LanguageSource::UserSelected, "Updated language to: hi (source: UserSelected)"},
        {"back to the device's", [&] { cultures.ResetToSystemLanguage(); }, "de", LanguageSource::System,
         "Reset to system language: de"},
        {"start-up applies English for the system", [&] { cultures.UpdateLanguage("en"); }, "en", LanguageSource::System,
         "Updated language to: en (source: System)"},
        {"forcing is picking", [&] { cultures.ForceLang("pt"); }, "pt", LanguageSource::UserSelected,
         "User selected language: pt"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        log_.Clear();
        step.run();
        EXPECT_EQ(cultures.Lang(), step.lang);
        EXPECT_EQ(cultures.LangSource(), step.source);
        EXPECT_EQ(cultures.IsLangForced(), step.source == LanguageSource::UserSelected);
        EXPECT_EQ(prefs_.GetString(CulturesManager::PP_CURRENT_LANG_KEY), step.lang);
        EXPECT_EQ(prefs_.GetInt(CulturesManager::PP_LANG_SOURCE_KEY, -1), static_cast<int>(step.source));
        EXPECT_EQ(log_.Count(ELogLevel::Info, step.line), 1);
    }
}

TEST_F(CulturesFixture, NumberCultureIsInvariantUnderACommaDecimalLocale) {
    // Copied into a string at once, since the buffer behind the returned pointer may be
    // overwritten by the next setlocale call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale is not installed and nothing was changed, so there is nothing
    // to restore before skipping.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing; run scripts/deps.sh";
    {
        CulturesManager cultures(geo_, prefs_, DeviceLocale::Parse("de_DE.UTF-8"));
        EXPECT_EQ(cultures.Culture().decimalSeparator, ".");
        // Pattern 1 puts the sign directly behind the number, as in the "40%" expected below.
        EXPECT_EQ(cultures.Culture().percentPositivePattern, 1);
        EXPECT_EQ(cultures.Culture().percentNegativePattern, 1);
        EXPECT_EQ(platform::InvariantFormat::Format(0.4, "P0"), "40%");
        EXPECT_EQ(platform::Numbers::ToString(0.5), "0.5");
        EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)).substr(0, 5), "de_DE") << "the C locale is not switched";
    }
    // The C locale belongs to the whole process, so later tests would otherwise print and parse
    // with a decimal comma.
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace tapcast::modules
