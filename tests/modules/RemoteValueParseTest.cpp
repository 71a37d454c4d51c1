/*
 * Pins down how the text of a remote value becomes an int, a bool or a float, and which status a
 * refused text gets. Tables pair each text with its status and, if accepted, its value. The float
 * table is shared by two tests, so the same cases run under the default locale and under one with
 * a decimal comma. The last test adds the range of a single key, which is checked on top of the
 * limits of the type.
 */
#include "modules/remote/RemoteValueParse.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tapcast::modules {
namespace {

using S = ERemoteValueStatus;

TEST(RemoteValueParseTest, Ints) {
    struct Case {
        std::string text;
        S status;
        std::int32_t value;
    };
    // Spaces around digits are dropped, but the words true and false must match exactly. An empty
    // text is Absent while one of spaces is Malformed. One past either 32-bit limit is OutOfRange
    // and does not wrap around, and so is a number too long for 64 bits.
    const std::vector<Case> cases = {
        {"", S::Absent, 0},
        {"42", S::Accepted, 42},
        {"  -7 \t", S::Accepted, -7},
        {"+5", S::Accepted, 5},
        {"007", S::Accepted, 7},
        {"2147483647", S::Accepted, 2147483647},
        {"-2147483648", S::Accepted, std::numeric_limits<std::int32_t>::min()},
        {"true", S::Accepted, 1},
        {"false", S::Accepted, 0},
        {"2147483648", S::OutOfRange, 0},
        {"-2147483649", S::OutOfRange, 0},
        {"99999999999999999999999", S::OutOfRange, 0},
        {"12.5", S::Malformed, 0},  // a fraction leaves the default
        {"1e3", S::Malformed, 0},
        {"True", S::Malformed, 0},  // only the exact lower-case words
        {" true", S::Malformed, 0},
        {"0x10", S::Malformed, 0},
        {"1,000", S::Malformed, 0},
        {"-", S::Malformed, 0},
        {"   ", S::Malformed, 0},
        {"12abc", S::Malformed, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseRemoteInt(c.text);
        EXPECT_EQ(parsed.Status, c.status) << '"' << c.text << '"';
        // The value of a refused text is not compared, so the 0 in those rows is only a filler.
        if (c.status == S::Accepted) {
            EXPECT_EQ(parsed.Value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(RemoteValueParseTest, Bools) {
    struct Case {
        std::string text;
        S status;
        bool value;
    };
    // The rules are the reverse of those for ints: here the words may have spaces and any case,
    // while the digits must stand alone.
    const std::vector<Case> cases = {
        {"", S::Absent, false},
        {"true", S::Accepted, true},
        {"FALSE", S::Accepted, false},
        {" True \n", S::Accepted, true},
        {"1", S::Accepted, true},
        {"0", S::Accepted, false},
        {" 1", S::Malformed, false},  // "1" and "0" only as they are
        {"no", S::Malformed, false},
        {"yes", S::Malformed, false},
        {"2", S::Malformed, false},
        {"truee", S::Malformed, false},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseRemoteBool(c.text);
        EXPECT_EQ(parsed.Status, c.status) << '"' << c.text << '"';
        if (c.status == S::Accepted) {
            EXPECT_EQ(parsed.Value, c.value) << '"' << c.text << '"';
        }
    }
}

// Kept outside the tests because both float tests run the same cases.
struct FloatCase {
    std::string text;
    S status;
    float value;
};

const std::vector<FloatCase>& FloatCases() {
    // Too small and too large are treated differently: 1e-400 becomes zero, while 3.5e38, just
    // above the largest float of about 3.4028e38, is refused. An exponent with too many digits is
    // OutOfRange and not Malformed. A comma is refused rather than skipped, since skipping it
    // would turn 1,5 into 15.
    static const std::vector<FloatCase> cases = {
        {"", S::Absent, 0},
        {"12.5", S::Accepted, 12.5f},
        {" -0.25 ", S::Accepted, -0.25f},
        {"+3", S::Accepted, 3.0f},
        {".5", S::Accepted, 0.5f},
        {"5.", S::Accepted, 5.0f},
        {"1e3", S::Accepted, 1000.0f},
        {"2.5E-2", S::Accepted, 0.025f},
        {"0.1", S::Accepted, 0.1f},
        {"3.4028234e38", S::Accepted, std::numeric_limits<float>::max()},
        {"1e-50", S::Accepted, 0.0f},  // too small for a float: zero
        {"1e-400", S::Accepted, 0.0f},
        {"0.0000000000000000000000000000000000000000000000000000001", S::Accepted, 0.0f},
        {"NaN", S::NonFinite, 0},
        {"nan", S::NonFinite, 0},
        {"-NaN", S::NonFinite, 0},
        {"Infinity", S::NonFinite, 0},
        {"-Infinity", S::NonFinite, 0},
        {"inf", S::NonFinite, 0},
        {"\xE2\x88\x9E", S::NonFinite, 0},
        {"1e300", S::OutOfRange, 0},
        {"-1e39", S::OutOfRange, 0},
        {"3.5e38", S::OutOfRange, 0},
        {"1e99999999999999", S::OutOfRange, 0},
        {"100000000000000000000000000000000000000000", S::OutOfRange, 0},
        {"1,5", S::Malformed, 0},  // not 15
        {"1.000,5", S::Malformed, 0},
        {"12.5f", S::Malformed, 0},
        {"0x1p3", S::Malformed, 0},
        {"e5", S::Malformed, 0},
        {"1e", S::Malformed, 0},
        {".", S::Malformed, 0},
        {"--1", S::Malformed, 0},
        {"1 2", S::Malformed, 0},
        {"true", S::Malformed, 0},
    };
    return cases;
}

void ExpectFloatCases() {
    for (const FloatCase& c : FloatCases()) {
        const auto parsed = ParseRemoteFloat(c.text);
        EXPECT_EQ(parsed.Status, c.status) << '"' << c.text << '"';
        if (c.status == S::Accepted) {
            // Comparing bits demands the exact float and also tells 0 from -0, which == would
            // treat as equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed.Value), std::bit_cast<std::uint32_t>(c.value)) << '"' << c.text << '"';
        }
    }
}

TEST(RemoteValueParseTest, Floats) { ExpectFloatCases(); }

TEST(RemoteValueParseTest, FloatsReadTheSameUnderACommaDecimalLocale) {
    // A null locale only asks for the current name. It is copied because a later setlocale call
    // may overwrite the returned text.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A missing locale is a failure and not a skip, so the comma case can't go untested unnoticed.
    // The failed call has changed nothing, so there is nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) FAIL() << "locale de_DE.UTF-8 missing; run: bash scripts/deps.sh";
    // The helper uses EXPECT and not ASSERT, and a failed case still reaches the line that
    // restores the locale for later tests.
    ExpectFloatCases();
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(RemoteValueParseTest, KeyRangesAreInclusive) {
    const RemoteRange<float> share{0.0f, 1.0f};
    EXPECT_TRUE(ParseRemoteFloat("0", share).IsAccepted());
    EXPECT_TRUE(ParseRemoteFloat("1", share).IsAccepted());
    // This status differs from OutOfRange: the number fits a float but not the range of its key.
    EXPECT_EQ(ParseRemoteFloat("1.0001", share).Status, S::OutOfKeyRange);
    EXPECT_EQ(ParseRemoteFloat("-0.5", share).Status, S::OutOfKeyRange);
    // Not being finite is reported ahead of the range. Comparisons with NaN are false, so a plain
    // test for below or above would let it through.
    EXPECT_EQ(ParseRemoteFloat("NaN", share).Status, S::NonFinite);

    // With the largest int as its upper end, the range limits only from below.
    const RemoteRange<std::int32_t> atLeastOne{1, std::numeric_limits<std::int32_t>::max()};
    EXPECT_TRUE(ParseRemoteInt("1", atLeastOne).IsAccepted());
    EXPECT_EQ(ParseRemoteInt("0", atLeastOne).Status, S::OutOfKeyRange);
    // Words become numbers before the range is checked: false is 0 and falls below 1, while true
    // is 1 and passes.
    EXPECT_EQ(ParseRemoteInt("false", atLeastOne).Status, S::OutOfKeyRange);
    EXPECT_EQ(ParseRemoteInt("true", atLeastOne).Value, 1);
}

}  // namespace
}  // namespace tapcast::modules
