/*
 * Pins down how numbers become text under a small set of patterns, whatever locale the process has
 * set. Tables of value, pattern and expected text run through Format, with separate tests for
 * floats, integers and values that are not finite. The Append forms write the same text behind
 * what a string already holds and are checked for reusing its storage. A pattern outside the set
 * throws instead of falling back to a default.
 */
#include "platform/text/InvariantFormat.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

namespace tapcast::platform {
namespace {

// The value is a double, so a float put in here would be widened and rounded by the double's
// digits; floats have their own test for that reason.
struct Row {
    double value;
    const char* pattern;
    const char* expected;
};

// Doubles: every pattern the game uses, the half-away-from-zero ties, carries and zeros.
TEST(InvariantFormat, DoublePatterns) {
    // A '0' writes its digit even when it is zero, a '#' drops it: 0.4 under "#" leaves nothing,
    // and 0.5 under "#.##" has no leading zero. A carry runs through the whole number, so 999.96
    // at one decimal becomes 1000.0 and '#' then drops the last zero. P scales by 100 before it
    // rounds: 0.125 is 12.5, hence 13%. F and P without a number mean two decimals.
    const Row rows[] = {
        {0.0, "0", "0"},
        {12.5, "0", "13"},
        {-12.5, "0", "-13"},
        {-0.4, "0", "0"},  // no "-0"
        {-0.0, "0.0", "0.0"},
        {999.96, "0.#", "1000"},
        {12.96, "#0.#", "13"},
        {12.04, "#0.#", "12"},
        {0.25, "0.#", "0.3"},
        {0.05, "0.#", "0.1"},
        {0.049, "0.#", "0"},
        {1.5, "0.0", "1.5"},
        {2.0, "0.0", "2.0"},
        {1.005, "0.##", "1.01"},  // the shortest text 1.005 is the tie, not 1.00499999...
        {1.10, "0.##", "1.1"},
        {5.0, "0.00", "5.00"},
        {0.001, "0.00", "0.00"},
        {567.8, "##0", "568"},
        {0.4, "##0", "0"},
        {5, "00", "05"},
        {-5, "00", "-05"},
        {100, "00", "100"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {0.5, "#.##", ".5"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {150.2, "F0", "150"},
        {2.675, "F2", "2.68"},
        {4.99, "F2", "4.99"},
        {0.0, "F2", "0.00"},
        {9.995, "F2", "10.00"},
        {1.25, "F1", "1.3"},
        {1.0 / 3.0, "F3", "0.333"},
        {1.0 / 3.0, "F6", "0.333333"},
        {3.14159, "F", "3.14"},
        {1e21, "F0", "1000000000000000000000"},
        {1.5e-7, "F6", "0.000000"},
        {0.4, "P0", "40%"},
        {0.125, "P0", "13%"},
        {0.4567, "P1", "45.7%"},
        {-0.25, "P0", "-25%"},
        {1.0, "P", "100.00%"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InvariantFormat::Format(row.value, row.pattern), row.expected) << row.value << " " << row.pattern;
}

// The screens' percent puts a blank before the sign; "P0" itself keeps it glued.
TEST(InvariantFormat, SpacedPercentPutsABlankBeforeTheSign) {
    struct Row {
        double value;
        int decimals;
        const char* expected;
    };
    // The sign is settled after rounding: -0.001 is -0.1 percent, which rounds to 0 and loses its
    // minus, while -0.05 keeps it as "-5 %".
    const Row rows[] = {
        {0.25, 0, "25 %"}, {0.3, 0, "30 %"}, {-0.05, 0, "-5 %"}, {0.125, 0, "13 %"},
        {0.4567, 1, "45.7 %"}, {-0.001, 0, "0 %"}, {10.0, 0, "1000 %"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InvariantFormat::FormatSpacedPercent(row.value, row.decimals), row.expected) << row.value;
    EXPECT_EQ(InvariantFormat::Format(0.25, "P0"), "25%");
    std::string out = "x";
    InvariantFormat::AppendSpacedPercent(out, 0.5, 0);
    EXPECT_EQ(out, "x50 %");
    EXPECT_THROW(InvariantFormat::FormatSpacedPercent(0.5, -1), std::logic_error);
}

// A float rounds by its own shortest text: 0.15f is 0.15 (its double is 0.15000000596...).
TEST(InvariantFormat, FloatsRoundByTheirOwnDigits) {
    EXPECT_EQ(InvariantFormat::Format(0.15f, "0.#"), "0.2");
    EXPECT_EQ(InvariantFormat::Format(0.35f, "0.#"), "0.4");  // double of 0.35f is 0.3499999940...
    // The same number as in the line above, but widened first: its digits now lie below the tie,
    // so it goes down. Callers must pass a float as a float to get 0.4.
    EXPECT_EQ(InvariantFormat::Format(static_cast<double>(0.35f), "0.#"), "0.3");
    EXPECT_EQ(InvariantFormat::Format(999.96f, "0.#"), "1000");
    // The eight digits 34028235 of the shortest text are filled up with zeros; the exact value
    // would go on as 34028234663...
    EXPECT_EQ(InvariantFormat::Format(std::numeric_limits<float>::max(), "F0"),
              "340282350000000000000000000000000000000");
}

TEST(InvariantFormat, Integers) {
    EXPECT_EQ(InvariantFormat::Format(7, "D2"), "07");
    EXPECT_EQ(InvariantFormat::Format(123, "D2"), "123");
    // The width counts digits, not the minus, so -7 under D2 is still padded.
    EXPECT_EQ(InvariantFormat::Format(-7, "D2"), "-07");
    EXPECT_EQ(InvariantFormat::Format(42, "D"), "42");
    EXPECT_EQ(InvariantFormat::Format(5, "00"), "05");
    EXPECT_EQ(InvariantFormat::Format(0, "00"), "00");
    EXPECT_EQ(InvariantFormat::Format(1200, "0.##"), "1200");
    EXPECT_EQ(InvariantFormat::Format(3, "F2"), "3.00");
    EXPECT_EQ(InvariantFormat::Format(2, "P0"), "200%");
    // The magnitude does not fit in an int64, so negating the value first would overflow. Going
    // through the shortest text of a double would lose digits too and end in 6000.
    EXPECT_EQ(InvariantFormat::Format(std::numeric_limits<std::int64_t>::lowest(), "0"), "-9223372036854775808");
    // std::uint8_t is usually a character type; it must come out as the number 9, not as the
    // character with that code.
    EXPECT_EQ(InvariantFormat::Format(std::uint8_t{9}, "00"), "09");
}

TEST(InvariantFormat, NotANumberAndInfinities) {
    const double inf = std::numeric_limits<double>::infinity();
    // The pattern has no say here: no decimals are added to the word, and the float infinity reads
    // like the double one.
    EXPECT_EQ(InvariantFormat::Format(std::nan(""), "0.#"), "NaN");
    EXPECT_EQ(InvariantFormat::Format(inf, "F2"), "Infinity");
    EXPECT_EQ(InvariantFormat::Format(-std::numeric_limits<float>::infinity(), "0"), "-Infinity");
}

TEST(InvariantFormat, UnknownPatternsAndDecimalOfFractionsThrow) {
    // Close relatives of valid patterns are refused as well: grouping in "0,0", a percent sign in
    // a custom pattern, a three-digit precision and a second point.
    for (const char* pattern : {"", "G", "N2", "0,0", "0.0%", "F123", "Fx", "0.0.0", "x"})
        EXPECT_THROW(InvariantFormat::Format(1.5, pattern), std::logic_error) << pattern;
    // D2 works for an int, as tested above; a double or a float under it throws. EXPECT_THROW also
    // accepts classes derived from std::logic_error.
    EXPECT_THROW(InvariantFormat::Format(1.5, "D2"), std::logic_error);
    EXPECT_THROW(InvariantFormat::Format(1.5f, "D2"), std::logic_error);
}

TEST(InvariantFormat, AppendKeepsTheTextBeforeAndTheStorage) {
    std::string out;
    out.reserve(64);
    out = "x=";
    // Taken after the assignment, which fits in the reserved 64 characters. The same address at
    // the end shows that the text was added in place: "1.3" and "07" behind "x=".
    const char* storage = out.data();
    InvariantFormat::Append(out, 1.25, "0.0");
    InvariantFormat::Append(out, 7, "00");
    EXPECT_EQ(out, "x=1.307");
    EXPECT_EQ(out.data(), storage);
}

TEST(InvariantFormat, AppendIntoAWarmedStringAllocatesNothing) {
    std::string out;
    out.reserve(64);
    // Counting starts after the reserve, and clear() keeps the capacity. The last round writes
    // "1368.63", "100%" and "999", 14 characters in all, so an allocation counted here would come
    // from the formatting and not from the string growing.
    const long allocations = tapcast::testing::AllocationsOf([&] {
        for (int i = 0; i < 1000; ++i) {
            out.clear();
            InvariantFormat::Append(out, static_cast<float>(i) * 1.37f, "0.##");
            InvariantFormat::Append(out, i * 0.001, "P0");
            InvariantFormat::Append(out, i, "00");
        }
    });
    EXPECT_EQ(allocations, 0);
}

TEST(InvariantFormat, IgnoresAGermanGlobalLocale) {
    std::locale previous;
    try {
        // Setting a named global locale also sets the C library's, so both stream and printf style
        // formatting would now write a decimal comma.
        previous = std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // The locale's constructor throws before the global one is replaced, so there is nothing
        // to put back on this path.
        FAIL() << "the locale de_DE.UTF-8 cannot be set; run scripts/deps.sh to generate it";
    }
    const std::string fixed = InvariantFormat::Format(1234.5, "F2");
    const std::string custom = InvariantFormat::Format(0.25f, "0.##");
    const std::string percent = InvariantFormat::Format(0.5, "P0");
    // The texts are made under the German locale but compared after this line, so the checks and
    // later tests run under the previous one.
    std::locale::global(previous);
    EXPECT_EQ(fixed, "1234.50");
    EXPECT_EQ(custom, "0.25");
    EXPECT_EQ(percent, "50%");
}

}  // namespace
}  // namespace tapcast::platform
