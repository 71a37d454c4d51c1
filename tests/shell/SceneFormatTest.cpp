/*
 * Tables of inputs and exact outputs pin down two text helpers: one puts a ready value into the
 * {0} slot of a format, the other writes a time span through such a format. Bad formats are
 * checked for both the reason given and the fallback text. The last test counts allocations while
 * one string is rewritten.
 */
#include "game/shell/texts/DecreaseDurationText.h"
#include "game/shell/texts/SceneFormat.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/shell/HelpersLogCapture.h"
#include "tests/support/AllocationCounter.h"

namespace tapcast::shell {
namespace {

using namespace std::chrono_literals;

TEST(SceneFormat, FillsTheOneSlotAndKeepsEscapedBraces) {
    struct Row {
        const char* format;
        const char* value;
        const char* expected;
    };
    // In the fourth row {{ and }} each give one brace and the {0} between them takes the value, so
    // {{{0}}} with 7 reads {7}.
    const Row rows[] = {
        {"{0}", "45", "45"},
        {"-{0}", "04:05", "-04:05"},
        {"{0} and {0}", "x", "x and x"},
        {"{{{0}}}", "7", "{7}"},
        {"", "7", "7"},  // refused by Check; shown bare
    };
    for (const Row& row : rows) EXPECT_EQ(SceneFormat::Fill(row.format, row.value), row.expected) << row.format;
}

TEST(SceneFormat, AFormatThatCannotBeFilledIsNamedAndShowsTheBareValueWithOneLine) {
    struct Row {
        const char* format;
        const char* wrong;
    };
    const Row rows[] = {
        {"min", "the slot {0} is missing"},
        {"{1} s", "only the slot {0} can be filled"},
        {"{0:D2}", "only the slot {0} can be filled"},
        {"{0", "only the slot {0} can be filled"},
        {"{0} }", "a } without its {"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SceneFormat::Check(row.format).value_or(""), row.wrong) << row.format;
        // The capture is new for each row and starts after Check, so the one line counted below
        // comes from Fill.
        testing::LogCapture log;
        EXPECT_EQ(SceneFormat::Fill(row.format, "12"), "12") << row.format;
        const auto lines = log.Take();
        ASSERT_EQ(lines.size(), 1u) << row.format;
        EXPECT_NE(lines[0].find(row.format), std::string::npos) << lines[0];
    }
    EXPECT_FALSE(SceneFormat::Check("-{0} min").has_value());
}

TEST(DecreaseDurationText, WritesSecondsMinutesOrWholeMinutesWithTheWord) {
    struct Row {
        std::chrono::milliseconds span;
        const char* expected;
    };
    // Under a minute the text is two-digit seconds, and under an hour it is mm:ss unless the
    // minutes are whole, as in 5min. From an hour on it is rounded minutes: 2h + 30s is 120.5 and
    // gives 120, 2h + 1min + 30s is 121.5 and gives 122.
    const Row rows[] = {
        {45s, "-45"},
        {5s, "-05"},
        {0s, "-00"},
        {59999ms, "-59"},                         // a fraction of a second is cut off
        {4min + 5s, "-04:05"},
        {1min + 1s, "-01:01"},
        {5min, "-5 min"},
        {59min + 59s, "-59:59"},
        {1h, "-60 min"},
        {1h + 30min, "-90 min"},
        {2h + 30min, "-150 min"},
        {2h + 30s, "-120 min"},                   // half a minute goes to the even neighbour
        {2h + 1min + 30s, "-122 min"},
        {25h, "-1500 min"},                       // hours beyond a day are counted
    };
    for (const Row& row : rows)
        EXPECT_EQ(DecreaseDurationText::Format("-{0}", row.span, "min"), row.expected) << row.span.count();
    // An empty word also drops the space before it.
    EXPECT_EQ(DecreaseDurationText::Format("{0}", 5min, ""), "5");
}

TEST(DecreaseDurationText, RewritingAGrownTextAllocatesNothing) {
    std::string out;
    // The first call grows the string to the longest text used here, -150 minutes, so none of the
    // later ones needs more room.
    DecreaseDurationText::FormatTo(out, "-{0}", 2h + 30min, "minutes");
    const long allocations = tapcast::testing::AllocationsOf([&] {
        for (auto span : {45s, 245s, 300s, 9000s}) DecreaseDurationText::FormatTo(out, "-{0}", span, "minutes");
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(out, "-150 minutes");
}

}  // namespace
}  // namespace tapcast::shell
