/*
 * Checks how a time span is written by a pattern of h, m and s letters with quoted or escaped text
 * between them. Good patterns are compared with their output. For bad ones Check must give the
 * reason, AppendTo must throw with that same reason, and the output string must stay as it was.
 */
#include "game/shell/texts/TimeSpanFormat.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace tapcast::shell {
namespace {

using namespace std::chrono_literals;

TEST(TimeSpanFormat, WritesThePartsOfTheSpan) {
    struct Row {
        std::chrono::milliseconds span;
        const char* pattern;
        const char* expected;
    };
    // One letter writes no leading zero and two pad to two digits, so 125 s is 2:05 with m and ss.
    // Hours wrap at 24: 25 h shows as 01.
    const Row rows[] = {
        {0ms, "hh':'mm':'ss", "00:00:00"},
        {3723s, "hh':'mm':'ss", "01:02:03"},
        {59999ms, "hh':'mm':'ss", "00:00:59"},       // a fraction of a second is cut off
        {std::chrono::hours(25) + 5s, "hh':'mm':'ss", "01:00:05"},  // days are not shown
        {-3723s, "hh':'mm':'ss", "01:02:03"},         // a countdown past zero shows no sign
        {125s, "m\\:ss", "2:05"},
        {125s, "h\"h \"m\"m\"", "0h 2m"},
        {7s, "s", "7"},
        {47s, "s's'", "47s"},
        {0ms, "", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TimeSpanFormat::Format(row.span, row.pattern), row.expected) << row.pattern;
}

TEST(TimeSpanFormat, ABadPatternIsNamedAndWritesNothing) {
    struct Row {
        const char* pattern;
        const char* wrong;
    };
    // Positions count from zero: in hh:mm the colon stands at 2.
    const Row rows[] = {
        {"hh:mm", "':' at 2 is not a time part"},
        {"hh'", "the quote at 2 is not closed"},
        {"mm\\", "a backslash ends the pattern"},
        {"sss", "'s' repeats more than twice at 0"},
        {"dd", "'d' at 0 is not a time part"},
    };
    for (const auto& row : rows) {
        const auto wrong = TimeSpanFormat::Check(row.pattern);
        ASSERT_TRUE(wrong.has_value()) << row.pattern;
        EXPECT_EQ(*wrong, row.wrong);
        // A bad pattern must add nothing, not even the parts before the fault, such as the hours
        // of hh:mm.
        std::string out = "kept";
        try {
            TimeSpanFormat::AppendTo(out, 61s, row.pattern);
            ADD_FAILURE() << row.pattern << " was written";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("time format \"") + row.pattern + "\": " + row.wrong);
        }
        EXPECT_EQ(out, "kept");
    }
    EXPECT_FALSE(TimeSpanFormat::Check("hh':'mm':'ss").has_value());
}

}  // namespace
}  // namespace tapcast::shell
