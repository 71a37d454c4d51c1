/*
 * Checks the console's log page, which turns log entries into one text of coloured lines. Entries
 * arrive in two ways: AddLog hands over one built with a fixed time, and PlixLogger delivers to a
 * page from its Init until its destruction. The logger is shared static state, so the fixture sets
 * it up again for each test before a page joins it.
 */
#include "framework/console/PlixConsoleTabLogs.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "LoggerTestSupport.h"
#include "framework/console/PlixConsole.h"
#include "platform/time/CivilTime.h"

namespace plix {
namespace {

using tapcast::platform::ConsoleKind;
using tapcast::platform::scene::Color;
using testing::LoggerTest;

// The hour is set, but a line shows minute and second only, as in [04:05]; keep both within 0 to
// 59.
LogItem At(int minute, int second, ELogType type, std::string msg) {
    tapcast::platform::CivilTime civil;
    civil.year = 2024;
    civil.hour = 13;
    civil.minute = minute;
    civil.second = second;
    return LogItem(tapcast::platform::LocalFromCivil(civil), type, "DM_LOG:: Saves", std::move(msg));
}

class ConsoleLogs : public LoggerTest {
protected:
    ConsoleLogs() { PlixLogger::Init(Config()); }
};

TEST_F(ConsoleLogs, EachEntryIsOneLineInItsLevelColour) {
    // Hides the fixture's member of the same name, which the share tests use to read platform
    // output.
    PlixConsole console;
    console.Init();
    struct Case {
        ELogType type;
        const char* line;
    };
    const Case cases[] = {
        {ELogType::Verbose, "\n<color=#CCCCCCFF>[04:05][Verbose][DM_LOG:: Saves] m</color>"},
        {ELogType::Info, "\n<color=#FFFFFFFF>[04:05][Info][DM_LOG:: Saves] m</color>"},
        {ELogType::Warning, "\n<color=#FFFF4DFF>[04:05][Warning][DM_LOG:: Saves] m</color>"},
        {ELogType::Error, "\n<color=#FF4D4DFF>[04:05][Error][DM_LOG:: Saves] m</color>"},
    };
    std::string expected;
    for (const Case& c : cases) {
        PlixLogger::Log(At(4, 5, c.type, "m"));
        expected += c.line;
    }
    EXPECT_EQ(console.TabLogs().Text(), expected);
    EXPECT_EQ(console.TabLogs().FontSize(), 25);
}

TEST_F(ConsoleLogs, EntriesComeThroughTheLoggerWithTheirTag) {
    PlixConsole console;
    console.Init();
    PlixLogger::Err(ELogTag::Saves, "disk full");
    PlixLogger::Verb(ELogTag::Debug, "x");
    const std::string& text = console.TabLogs().Text();
    // The logger stamps these entries itself, so the search starts after the time, which the test
    // can't know.
    EXPECT_NE(text.find("][Error][DM_LOG:: Saves] disk full</color>"), std::string::npos) << text;
    EXPECT_NE(text.find("][Verbose][DM_LOG:: Debug] x</color>"), std::string::npos) << text;
}

TEST_F(ConsoleLogs, ColoursAreClampedAndRoundedToEightHexDigits) {
    PlixConsoleTabLogs logs;
    logs.Init(30, {{ELogType::Info, Color{1.2f, -0.5f, 0.5f, 0.001f}}, {ELogType::Error, Color{0.3f, 0.8f, 1, 1}}});
    // 1.2 clamps to FF and -0.5 to 00; 0.5 * 255 = 127.5 rounds up to 80, and 0.001 * 255 = 0.255
    // rounds down to 00.
    EXPECT_EQ(logs.ColorText(ELogType::Info), "#FF008000");
    EXPECT_EQ(logs.ColorText(ELogType::Error), "#4DCCFFFF");
    EXPECT_EQ(logs.ColorText(ELogType::Warning), "#FFFFFFFF") << "a level without a colour";
    EXPECT_EQ(logs.FontSize(), 30);
}

TEST_F(ConsoleLogs, ASecondInitDoesNotShowEntriesTwice) {
    PlixConsoleTabLogs logs;
    logs.Init(25, {});
    logs.AddLog(At(0, 1, ELogType::Info, "before"));
    logs.Init(25, {});
    EXPECT_EQ(logs.Text(), "") << "Init empties the page";
    PlixLogger::Info(ELogTag::Saves, "once");
    // Equal first and last positions mean at most one match; both are npos when there is none, so
    // the next check is needed.
    EXPECT_EQ(logs.Text().find("once"), logs.Text().rfind("once"));
    EXPECT_NE(logs.Text().find("once"), std::string::npos);
}

TEST_F(ConsoleLogs, ADestroyedPageLeavesTheLogger) {
    auto logs = std::make_unique<PlixConsoleTabLogs>();
    logs->Init(25, {});
    Collect();
    logs.reset();
    PlixLogger::Info(ELogTag::Saves, "after");  // must not reach the freed page
    EXPECT_EQ(*collected, std::vector<std::string>{"DM_LOG:: Saves|after"});
}

TEST_F(ConsoleLogs, RevisionMovesWithEveryLine) {
    PlixConsoleTabLogs logs;
    logs.Init(25, {});
    const auto first = logs.Revision();
    logs.AddLog(At(0, 0, ELogType::Info, "a"));
    EXPECT_NE(logs.Revision(), first);
}

// A day of verbose logging must not hold every line: past its cap the page drops its oldest
// lines, cut where a line starts, and keeps the newest.
TEST_F(ConsoleLogs, PastItsCapThePageKeepsTheNewestLines) {
    PlixConsoleTabLogs logs;
    logs.Init(25, {});
    const std::string message(200, 'm');
    std::size_t longest = 0;
    int i = 0;
    // Each line takes 262 bytes with its newline, colour tags and header, so the loop adds about
    // 5.2 million; that total must stay above the cap, or nothing is dropped.
    for (; i < 20000; ++i) {
        logs.AddLog(At(i / 60 % 60, i % 60, ELogType::Info, fmt::format("{:05} {}", i, message)));
        longest = std::max(longest, logs.Text().size());
    }
    EXPECT_LE(longest, PlixConsoleTabLogs::MAX_TEXT_BYTES);
    // The page may fall to about half the cap when it drops lines; the 300 bytes allow for one
    // more line lost by cutting at a line start.
    EXPECT_GT(logs.Text().size(), PlixConsoleTabLogs::MAX_TEXT_BYTES / 2 - 300);
    // An untrimmed page begins with a newline, so this also proves that a cut took place just
    // after one.
    EXPECT_TRUE(logs.Text().starts_with("<color=")) << logs.Text().substr(0, 40);
    EXPECT_TRUE(logs.Text().ends_with(fmt::format("{:05} {}</color>", i - 1, message)));
}

TEST_F(ConsoleLogs, ShareWithoutALogFileDoesNothing) {
    PlixConsoleTabLogs logs;
    logs.Init(25, {});
    logs.Share();
    EXPECT_TRUE(console.Texts(ConsoleKind::Warning).empty());
}

TEST_F(ConsoleLogs, ShareWritesTheLogFileAndWarnsThatSharingIsOff) {
    PlixLoggerConfig config = Config();
    config.IsWriteIntoFile = true;
    PlixLogger::Init(config);
    PlixConsoleTabLogs logs;
    logs.Init(25, {});
    PlixLogger::Info(ELogTag::Saves, "kept");
    // Drops earlier output, so the comparison below sees only the warning from Share.
    console.Clear();
    logs.Share();
    EXPECT_NE(LogFileText().find("kept"), std::string::npos);
    EXPECT_EQ(console.Texts(ConsoleKind::Warning), std::vector<std::string>{"feature currently disabled"});
}

}  // namespace
}  // namespace plix
