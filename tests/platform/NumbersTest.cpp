/*
 * Checks the conversion of numbers to text and back. ToString and Parse are tested as an exact
 * pair, where each value must return with the same bits, and ToFixed as a rounding form that reads
 * back within half a unit of its last digit. Parse is also given texts it must refuse, so that it
 * stays strict about form and range. The last part repeats the main conversions with a global
 * locale that uses a decimal comma, because none of the results may depend on it.
 */
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>
#include <string>

using tapcast::platform::Numbers;

namespace {

// Floating values are compared by their bits, so 0 and -0 count as different. NaN is the
// exception: the text "NaN" does not carry its payload bits, so one NaN may stand for another.
template <class T>
void ExpectSameBits(T a, T b, const std::string& text) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a)) {
            EXPECT_TRUE(std::isnan(b)) << text;
            return;
        }
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        EXPECT_EQ(std::bit_cast<Bits>(a), std::bit_cast<Bits>(b)) << text;
    } else {
        EXPECT_EQ(a, b) << text;
    }
}

template <class T>
void ExpectRoundTrip(T value) {
    const std::string text = Numbers::ToString(value);
    const auto back = Numbers::Parse<T>(text);
    // Guards the dereference below. A fatal failure leaves this helper alone, so the caller's loop
    // goes on with the next value.
    ASSERT_TRUE(back.has_value()) << text;
    ExpectSameBits(value, *back, text);
}

}  // namespace

TEST(Numbers, ShortestTextOfEachType) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* text;
    };
    const Case doubles[] = {
        {0.0, "0"},        {-0.0, "-0"},   {1.5, "1.5"},      {0.1, "0.1"},      {-2.25, "-2.25"},
        {1e20, "1e+20"},   {1e-7, "1e-07"}, {123456.0, "123456"}, {5e-324, "5e-324"},
        {inf, "Infinity"}, {-inf, "-Infinity"}, {std::nan(""), "NaN"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Numbers::ToString(c.value), c.text) << c.text;
    // Needs an overload for float: as a double the same value would print as 0.10000000149011612.
    EXPECT_EQ(Numbers::ToString(0.1f), "0.1");
    EXPECT_EQ(Numbers::ToString(16777216.0f), "16777216");
    // Written as a subtraction because 2147483648 on its own does not fit in a 32-bit int.
    EXPECT_EQ(Numbers::ToString(std::int32_t{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(Numbers::ToString(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");

    // Append adds to what is there without a separator: "t=", "2.5" and "7" become "t=2.57".
    std::string out = "t=";
    Numbers::Append(out, 2.5);
    Numbers::Append(out, std::int32_t{7});
    EXPECT_EQ(out, "t=2.57");
}

TEST(Numbers, EveryValueReadsBackBitForBit) {
    for (const double v : {0.0, -0.0, 0.1, 1.0 / 3.0, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity()})
        ExpectRoundTrip(v);
    for (const float v : {0.1f, -0.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()})
        ExpectRoundTrip(v);
    for (const std::int64_t v : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
                                 std::numeric_limits<std::int64_t>::max()})
        ExpectRoundTrip(v);
    ExpectRoundTrip(std::numeric_limits<std::int32_t>::min());

    // Random bit patterns cover the digit and exponent forms the table misses.
    std::mt19937_64 random(20240611);
    // Raw bits reach all exponents evenly, as well as subnormals, infinities and NaNs. The fixed
    // seed makes a failure repeatable.
    for (int i = 0; i < 20000; ++i) {
        const auto bits = random();
        ExpectRoundTrip(std::bit_cast<double>(bits));
        // Uses the upper half of the same draw, so one random number serves both types.
        ExpectRoundTrip(std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32)));
    }
}

TEST(Numbers, FixedDigits) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Exact ties go to the even digit: 2.5 gives "2", 0.125 gives "0.12" and 0.375 gives "0.38".
    // 1.005 is no tie, since the nearest double lies just below it, so it gives "1.00". A result
    // that rounds to zero loses its minus sign, as -0.001 shows.
    const Case cases[] = {
        {1.5, 2, "1.50"},    {1.5, 0, "2"},      {2.5, 0, "2"},        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},  {1.005, 2, "1.00"}, {-1.25, 1, "-1.2"},   {-0.001, 2, "0.00"},
        {-0.0, 0, "0"},      {-0.4, 0, "0"},     {1e21, 1, "1000000000000000000000.0"},
        {1700000000.123456, 6, "1700000000.123456"}, {std::nan(""), 3, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::ToFixed(c.value, c.digits), c.text) << c.text;
    EXPECT_EQ(Numbers::ToFixed(0.1f, 3), "0.100");
    // 309 digits and the minus sign, which is the longest a double gets without a fraction.
    EXPECT_EQ(Numbers::ToFixed(std::numeric_limits<double>::lowest(), 0).size(), 310u);
    // "1." takes two characters, so the largest allowed fraction has 30 digits. Both -1 and one
    // digit more than the limit throw.
    EXPECT_EQ(Numbers::ToFixed(1.0, Numbers::MAX_FRACTION_DIGITS).size(), 32u);
    EXPECT_THROW(Numbers::ToFixed(1.0, -1), std::out_of_range);
    EXPECT_THROW(Numbers::ToFixed(1.0, Numbers::MAX_FRACTION_DIGITS + 1), std::out_of_range);

    // Fixed text reads back within half a unit of the last digit.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) {
        const double v = any(random);
        const auto back = Numbers::Parse<double>(Numbers::ToFixed(v, 3));
        ASSERT_TRUE(back.has_value());
        // 0.0005 is half of the third decimal. The extra 1e-9 allows for the rounding of doubles
        // near a million.
        EXPECT_LE(std::abs(*back - v), 0.0005 + 1e-9) << v;
    }
}

TEST(Numbers, ParseAcceptsOnlyTheWrittenForms) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // White space around the number is dropped but not inside it, and leading zeros are allowed. A
    // plus sign is accepted in an exponent but not in front, and a point needs digits on both
    // sides. "inf" and "nan" are refused because just "Infinity" and "NaN" are written.
    const Case doubles[] = {
        {"1.5", true, 1.5},     {"-0.25", true, -0.25}, {"1e+20", true, 1e20}, {"1e-07", true, 1e-7},
        {"2E3", true, 2000},    {"7", true, 7},         {"007", true, 7},      {" 1.5\r\n", true, 1.5},
        {"\t-3 ", true, -3},    {"1,5", false, 0},      {"+1", false, 0},      {".5", false, 0},
        {"1.", false, 0},       {"1e", false, 0},       {"1e+", false, 0},     {"--1", false, 0},
        {"0x10", false, 0},     {"inf", false, 0},      {"nan", false, 0},     {"infinity", false, 0},
        {"1.5x", false, 0},     {"1 5", false, 0},      {"", false, 0},        {"   ", false, 0},
        {"-", false, 0},        {"1e400", false, 0},    {"1'000", false, 0},   {"1.5.", false, 0},
    };
    for (const auto& c : doubles) {
        const auto parsed = Numbers::Parse<double>(c.text);
        // The quotes in the message make a text of blanks visible when a case fails.
        EXPECT_EQ(parsed.has_value(), c.ok) << '"' << c.text << '"';
        if (c.ok && parsed) {
            EXPECT_EQ(*parsed, c.value) << '"' << c.text << '"';
        }
    }
    EXPECT_TRUE(std::isnan(*Numbers::Parse<double>("NaN")));
    EXPECT_EQ(*Numbers::Parse<float>(" -Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(*Numbers::Parse<float>("0.1"), 0.1f);
    // The same text is a valid double. The range check follows the requested type, and the result
    // is no value instead of infinity.
    EXPECT_FALSE(Numbers::Parse<float>("1e39").has_value()) << "out of range of float";

    struct IntCase {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    // Integers take no point and no exponent, even where the value is whole, as in "1.0" and
    // "1e3". 2147483648 is one above the largest int32 and is refused, not wrapped; as int64 the
    // same text is read below.
    const IntCase ints[] = {
        {"42", true, 42},         {"-2147483648", true, -2147483648LL}, {" 12\n", true, 12},
        {"2147483648", false, 0}, {"+1", false, 0},  {"1.0", false, 0},  {"1e3", false, 0},
        {"", false, 0},           {"0x1", false, 0}, {"1 2", false, 0},  {"NaN", false, 0},
    };
    for (const auto& c : ints) {
        const auto parsed = Numbers::Parse<std::int32_t>(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << '"' << c.text << '"';
        if (c.ok && parsed) {
            EXPECT_EQ(*parsed, c.value) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(*Numbers::Parse<std::int64_t>("2147483648"), 2147483648LL);
    EXPECT_FALSE(Numbers::Parse<std::int64_t>("9223372036854775808").has_value());
}

// Sets the global C and C++ locale for the test and restores them afterwards. A locale that
// cannot be set fails the test (in SetUp, so the body does not run).
class NumbersUnderCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const char* current = std::setlocale(LC_ALL, nullptr);
        // Copied into a string, because a later setlocale call may overwrite the text behind the
        // pointer.
        _previousC = current != nullptr ? current : "C";
        _previousCpp = std::locale();
        try {
            // The constructor throws when the system does not have the locale. Both former locales
            // are saved by then, so TearDown, which still runs after a failed SetUp, has something
            // to restore.
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error&) {
            FAIL() << "locale de_DE.UTF-8 is missing; run: bash scripts/deps.sh";
        }
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            FAIL() << "locale de_DE.UTF-8 cannot be set; run: bash scripts/deps.sh";
    }

    void TearDown() override {
        // Setting a named C++ global locale also sets the C one, so the C locale is restored last
        // and ends up exactly as it was saved.
        std::locale::global(_previousCpp);
        std::setlocale(LC_ALL, _previousC.c_str());
    }

private:
    std::string _previousC;
    std::locale _previousCpp;
};

TEST_F(NumbersUnderCommaLocale, TextsStayWithAPoint) {
    char viaC[16];
    std::snprintf(viaC, sizeof viaC, "%.1f", 1.5);
    // Proves through the C library that the comma is in effect; without it the checks below would
    // pass under any locale.
    ASSERT_STREQ(viaC, "1,5") << "the locale is not in effect, so this test would prove nothing";

    EXPECT_EQ(Numbers::ToString(1.5), "1.5");
    EXPECT_EQ(Numbers::ToString(1.5f), "1.5");
    EXPECT_EQ(Numbers::ToFixed(1.5, 2), "1.50");
    // This locale groups digits by thousands, so a formatter that followed it could give
    // "1.234.567".
    EXPECT_EQ(Numbers::ToString(std::int64_t{1234567}), "1234567");
    EXPECT_EQ(Numbers::Parse<double>("1.5"), 1.5);
    EXPECT_EQ(Numbers::Parse<float>("1.5"), 1.5f);
    EXPECT_FALSE(Numbers::Parse<double>("1,5").has_value());
    EXPECT_EQ(Numbers::ToString(*Numbers::Parse<double>("1.5")), "1.5");
    EXPECT_EQ(Numbers::Parse<std::int32_t>("1234567"), 1234567);
}
