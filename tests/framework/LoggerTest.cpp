/*
 * Exercises the main-thread side of the logger: level filter, entry contents, tag and level texts,
 * console output, custom links and repeated Init. The logger's state is static, so a test that
 * logs first calls Init with its own config and only then subscribes or sets listeners, because a
 * new Init drops what was attached before. An entry made on the main thread passes the level
 * filter, is formatted and stamped, and goes through the handlers before the logging call returns.
 * That is why the expectations can follow the call directly, with no frame step between.
 */
#include "framework/logger/PlixLogger.h"

#include <atomic>
#include <stdexcept>

#include <gtest/gtest.h>

#include "LoggerTestSupport.h"
#include "platform/time/CivilTime.h"

namespace plix {

// Alpha shares the number 5 with ELogTag::Saves, so a text cache keyed by the number alone would
// give one of them the other's name.
PLIX_ENUM(ELoggerTestTag, std::int32_t, Alpha = 5)
enum class EPlainTag { First = 7 };  // no member names known

namespace {

using tapcast::platform::ConsoleKind;
using tapcast::platform::ConsoleMessage;
using testing::LoggerTest;

// Counts every reading of the wall clock, to prove that dropped entries read no time.
class CountingClock final : public tapcast::platform::IClock {
public:
    // Mutable because UtcNow is const in the interface but still has to count.
    mutable std::atomic<int> reads{0};
    // Returns a fixed moment, so the number of reads is the one thing that changes between calls.
    tapcast::platform::UtcTime UtcNow() const override {
        ++reads;
        return tapcast::platform::SimulatedClock::DefaultStart();
    }
    std::chrono::seconds UtcOffset(tapcast::platform::UtcTime) const override { return {}; }
    tapcast::platform::MonotonicTime MonotonicNow() const override { return {}; }
};

// Counts its own formatting, to prove that dropped entries format nothing.
struct Expensive {
    // Points at a counter owned by the test, so copies of the argument add to the same count. The
    // counter must outlive the logging call.
    int* formatted;
};

}  // namespace
}  // namespace plix

// Takes the parsing of the placeholder from the int formatter, so a plain {} works for this type
// as well.
template <>
struct fmt::formatter<plix::Expensive> : fmt::formatter<int> {
    // The entry is const here, but the counter behind its pointer is not, so the increment
    // compiles. The printed value is 42, whatever the count.
    auto format(const plix::Expensive& e, fmt::format_context& ctx) const {
        ++*e.formatted;
        return fmt::formatter<int>::format(42, ctx);
    }
};

namespace plix {
namespace {

// Runs the same four calls under each minimal level and compares three things: the delivered
// messages, the formatted arguments and the clock reads.
TEST_F(LoggerTest, EntriesBelowTheMinimalLevelBuildNothing) {
    struct Case {
        ELogType minimal;
        std::vector<std::string> delivered;
    };
    const Case cases[] = {
        {ELogType::Verbose, {"verb 42", "info 42", "warn 42", "err 42"}},
        {ELogType::Info, {"info 42", "warn 42", "err 42"}},
        {ELogType::Warning, {"warn 42", "err 42"}},
        {ELogType::Error, {"err 42"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.minimal));
        PlixLogger::Init(Config(c.minimal));
        // Has to come after Init, which would otherwise drop this subscriber again.
        Collect();
        CountingClock clock;
        // Declared after the clock, so it is destroyed first and the clock is no longer in use
        // when it goes away.
        tapcast::platform::ScopedClock useClock(clock);
        int formatted = 0;
        PlixLogger::Verb(ELogTag::Debug, "verb {}", Expensive{&formatted});
        PlixLogger::Info(ELogTag::Debug, "info {}", Expensive{&formatted});
        PlixLogger::Warn(ELogTag::Debug, "warn {}", Expensive{&formatted});
        PlixLogger::Err(ELogTag::Debug, "err {}", Expensive{&formatted});
        std::vector<std::string> messages;
        // Collect stores tag and message joined by a bar, so "DM_LOG:: Debug|verb 42" is cut down
        // to "verb 42".
        for (const auto& line : *collected) messages.push_back(line.substr(line.find('|') + 1));
        EXPECT_EQ(messages, c.delivered);
        // One formatting and one clock read for each delivered entry: with Warning as the minimum
        // two entries pass, so both counters must be 2.
        EXPECT_EQ(formatted, static_cast<int>(c.delivered.size()));
        EXPECT_EQ(clock.reads.load(), static_cast<int>(c.delivered.size()));
    }
}

TEST_F(LoggerTest, AnEntryCarriesLocalTimeLevelFullTagAndMessage) {
    PlixLogger::Init(Config());
    std::vector<LogItem> items;
    PlixLogger::EvLog.Subscribe([&](const LogItem& log) { items.push_back(log); });
    host.StepFrames(15);  // 1.5 s after 00:00:00 UTC, zone +2 h
    // No arguments follow the text, so the braces are kept as they are and not taken for a
    // placeholder.
    PlixLogger::Warn(ELogTag::Saves, "text {braces} kept");
    ASSERT_EQ(items.size(), 1u);
    const auto civil = tapcast::platform::ToCivil(items[0].Time);
    // 15 frames of 0.1 s make 1.5 s, and the zone adds 2 h, giving 02:00:01 and half a second,
    // which is checked next as nanoseconds.
    EXPECT_EQ((std::array{civil.hour, civil.minute, civil.second}), (std::array{2, 0, 1}));
    EXPECT_EQ(civil.nanosecond, 500'000'000);
    EXPECT_EQ(items[0].Type, ELogType::Warning);
    EXPECT_EQ(items[0].Tag, "DM_LOG:: Saves");
    EXPECT_EQ(items[0].Msg, "text {braces} kept");
}

TEST_F(LoggerTest, TagTextsAreMemberNamesPerEnumType) {
    PlixLogger::Init(Config());
    EXPECT_EQ(PlixLogger::TagToStr(ELogTag::AbMode), "AbMode");
    EXPECT_EQ(PlixLogger::TagToStr(ELogTag::Saves), "Saves");
    EXPECT_EQ(PlixLogger::TagToStr(ELogTag::Debug), "Debug");
    // No member has the value 42, so the number itself becomes the text.
    EXPECT_EQ(PlixLogger::TagToStr(static_cast<ELogTag>(42)), "42");
    EXPECT_EQ(PlixLogger::TagToStr(ELoggerTestTag::Alpha), "Alpha");  // same value as Saves, other type
    EXPECT_EQ(PlixLogger::TagToStr(EPlainTag::First), "7");
    EXPECT_EQ(PlixLogger::TagToStr(ELogTag::Saves), "Saves");  // cached, still per type

    // Every game tag, by value, as the table has it.
    const char* names[] = {"AbMode", "Triggers", "DonateOffer", "Ads", "Donates", "Saves", "Stuffs",
                           "Narrative", "Culture", "Notifications", "Modules", "QaReport", "Offline",
                           "Startup", "Mixed", "Race", "SkeletalAnim", "Competition", "Debug"};
    for (int value = 0; value < 19; ++value)
        EXPECT_EQ(PlixLogger::TagToStr(static_cast<ELogTag>(value)), names[value]);
    // Fails when a tag is added to the enum but not to the table above, which the loop over 19
    // values would not notice.
    EXPECT_EQ(EnumEntries<ELogTag>().size(), 19u);
}

TEST_F(LoggerTest, LevelWords) {
    EXPECT_EQ(LogTypeExtension::Str(ELogType::Verbose), "verbose");
    EXPECT_EQ(LogTypeExtension::Str(ELogType::Info), "info");
    EXPECT_EQ(LogTypeExtension::Str(ELogType::Warning), "warning");
    EXPECT_EQ(LogTypeExtension::Str(ELogType::Error), "error");
    // A level outside the enum gives its number and does not throw, unlike the console mapping
    // tested below.
    EXPECT_EQ(LogTypeExtension::Str(static_cast<ELogType>(9)), "9");
}

TEST_F(LoggerTest, EngineConsoleFormatsWithAndWithoutEngineLevels) {
    struct Case {
        bool levels;
        ELogType type;
        ConsoleMessage expected;
    };
    // With engine levels the console kind carries the level and the text has no level word.
    // Without them the level is written in front in brackets, and an error is sent as a warning.
    const Case cases[] = {
        {true, ELogType::Verbose, {ConsoleKind::Log, "[DM_LOG:: Saves] msg", ""}},
        {true, ELogType::Info, {ConsoleKind::Log, "[DM_LOG:: Saves] msg", ""}},
        {true, ELogType::Warning, {ConsoleKind::Warning, "[DM_LOG:: Saves] msg", ""}},
        {true, ELogType::Error, {ConsoleKind::Error, "[DM_LOG:: Saves] msg", ""}},
        {false, ELogType::Verbose, {ConsoleKind::Log, "[Verbose][DM_LOG:: Saves] msg", ""}},
        {false, ELogType::Info, {ConsoleKind::Log, "[Info][DM_LOG:: Saves] msg", ""}},
        {false, ELogType::Warning, {ConsoleKind::Warning, "[Warning][DM_LOG:: Saves] msg", ""}},
        {false, ELogType::Error, {ConsoleKind::Warning, "[Error][DM_LOG:: Saves] msg", ""}},  // never the error log
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.levels ? "levels " : "no levels ") + EnumToString(c.type));
        auto config = Config();
        config.UseEngineConsoleLevels = c.levels;
        PlixLogger::Init(config);
        // Removes what earlier cases recorded, so the comparison below sees one message.
        console.Clear();
        // Passes a finished item, so the tag is given with its prefix already in place.
        PlixLogger::Log(LogItem({}, c.type, "DM_LOG:: Saves", "msg"));
        EXPECT_EQ(console.Messages(), std::vector<ConsoleMessage>{c.expected});
    }
    auto config = Config();
    config.UseEngineConsoleLevels = true;
    PlixLogger::Init(config);
    // With engine levels on, a type that has no console kind throws, and the exception reaches the
    // caller.
    EXPECT_THROW(PlixLogger::Log(LogItem({}, static_cast<ELogType>(7), "t", "m")), std::out_of_range);
}

TEST_F(LoggerTest, HandlersRunConsoleFirstThenCustomLinksThenLaterSubscribers) {
    auto config = Config();
    config.CustomListenersCount = 2;
    PlixLogger::Init(config);
    std::vector<std::string> order;
    // Listens on the console itself, so the console link shows up in the order at the moment it
    // writes.
    const auto consoleId = tapcast::platform::Console::Subscribe([&](const ConsoleMessage&) { order.push_back("console"); });
    PlixLogger::SetCustomListener(0, [&](const LogItem&) { order.push_back("custom 0"); });
    PlixLogger::SetCustomListener(1, [&](const LogItem&) { order.push_back("custom 1"); });
    PlixLogger::EvLog.Subscribe([&](const LogItem&) { order.push_back("later"); });
    PlixLogger::Info(ELogTag::Startup, "x");
    // The callback refers to the local vector, so it must be removed before the vector goes out of
    // scope.
    tapcast::platform::Console::Unsubscribe(consoleId);
    EXPECT_EQ(order, (std::vector<std::string>{"console", "custom 0", "custom 1", "later"}));
}

TEST_F(LoggerTest, CustomLinkHoldsEntriesUntilItHasAListener) {
    auto config = Config();
    config.CustomListenersCount = 1;
    PlixLogger::Init(config);
    std::vector<std::string> got;
    // Kept as a named handler because the same listener is attached several times below.
    const LogHandler listener = [&](const LogItem& log) { got.push_back(log.Msg); };

    PlixLogger::Info(ELogTag::Ads, "one");
    PlixLogger::Err(ELogTag::Ads, "two");
    PlixLogger::SetCustomListener(0, listener);  // replays in order
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
    PlixLogger::Info(ELogTag::Ads, "three");     // then forwards directly
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three"}));

    PlixLogger::SetCustomListener(0, nullptr);   // holds again
    PlixLogger::Info(ELogTag::Ads, "four");
    // Still three: "four" waits in the link, as "one" and "two" did at the start.
    EXPECT_EQ(got.size(), 3u);
    PlixLogger::SetCustomListener(0, listener);
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three", "four"}));

    PlixLogger::SetCustomListener(0, listener);  // nothing held: nothing replayed twice
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(LoggerTest, CustomListenerIndexOutsideTheLinksThrows) {
    PlixLogger::Init(Config());
    // The default config creates no custom links, so even index 0 is out of range.
    EXPECT_THROW(PlixLogger::SetCustomListener(0, [](const LogItem&) {}), std::out_of_range);
    auto config = Config();
    config.CustomListenersCount = 2;
    PlixLogger::Init(config);
    // With two links the valid indexes are 0 and 1. Both neighbours, -1 and 2, must throw.
    EXPECT_THROW(PlixLogger::SetCustomListener(-1, [](const LogItem&) {}), std::out_of_range);
    EXPECT_THROW(PlixLogger::SetCustomListener(2, [](const LogItem&) {}), std::out_of_range);
    EXPECT_NO_THROW(PlixLogger::SetCustomListener(1, [](const LogItem&) {}));
}

TEST_F(LoggerTest, ReInitStartsOver) {
    auto config = Config();
    config.CustomListenersCount = 1;
    PlixLogger::Init(config);
    int oldSubscriber = 0;
    const auto oldId = PlixLogger::EvLog.Subscribe([&](const LogItem&) { ++oldSubscriber; });
    // Reaches the old subscriber at once and is also held by the custom link, so the next Init has
    // both a subscriber and a waiting entry to discard.
    PlixLogger::Info(ELogTag::Mixed, "held by the old custom link");

    PlixLogger::Init(config);
    int newSubscriber = 0;
    PlixLogger::EvLog.Subscribe([&](const LogItem&) { ++newSubscriber; });
    // The old subscriber's id must not reach anything added since.
    EXPECT_FALSE(PlixLogger::EvLog.Unsubscribe(oldId));
    std::vector<std::string> replayed;
    PlixLogger::SetCustomListener(0, [&](const LogItem& log) { replayed.push_back(log.Msg); });
    PlixLogger::Info(ELogTag::Mixed, "after");
    EXPECT_EQ(oldSubscriber, 1);
    EXPECT_EQ(newSubscriber, 1);
    // The entry held before the second Init is gone, and only the later one is replayed or
    // forwarded.
    EXPECT_EQ(replayed, std::vector<std::string>{"after"});
    // Two entries, one line each. A console link left over from the first Init would print "after"
    // twice and make it three.
    EXPECT_EQ(console.Texts(ConsoleKind::Log).size(), 2u);  // one console link each time, never two
}

TEST_F(LoggerTest, AThrowingHandlerReachesTheCaller) {
    PlixLogger::Init(Config());
    PlixLogger::EvLog.Subscribe([](const LogItem&) { throw std::runtime_error("handler"); });
    // On the main thread the handlers run inside the logging call, so their exception comes out of
    // Info.
    EXPECT_THROW(PlixLogger::Info(ELogTag::Debug, "x"), std::runtime_error);
}

}  // namespace
}  // namespace plix
