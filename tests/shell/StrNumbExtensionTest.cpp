/*
 * Checks the shortening of numbers into a short lead plus a rank suffix, one rank per factor of
 * 1000. Below 1000 a number is rounded; from 1000 on surplus fraction digits are cut off and, on
 * request, trailing zeros dropped. The tests cover float and integer forms, the three-digit form,
 * the helpers for rank and length, and the forms that write into a caller's string.
 */
#include "game/shell/texts/StrNumbExtension.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tapcast::shell {
namespace {

using S = StrNumbExtension;

struct NumbRow {
    float num;
    int fracCount;
    bool zeroShrink;
    const char* expected;
};

template <std::size_t N>
void ExpectNumbRows(const NumbRow (&rows)[N]) {
    for (const auto& row : rows)
        EXPECT_EQ(S::StrNumb(row.num, row.fracCount, row.zeroShrink), row.expected)
            << row.num << " " << row.fracCount << " " << row.zeroShrink;
}

TEST(StrNumbExtension, BelowAThousandByPattern) {
    // These round: 12.5 without fraction digits gives 13, not the even 12. A value that rounds to
    // zero loses its sign, as -0.04 does.
    const NumbRow rows[] = {
        {12.34f, 1, true, "12.3"},   {12.3f, 2, false, "12.30"}, {12.0f, 2, true, "12"},
        {12.0f, 1, false, "12.0"},   {12.5f, 0, true, "13"},     {12.34f, 3, true, "12"},  // only 1 or 2 show fractions
        {-999.4f, 1, true, "-999.4"}, {-0.04f, 1, true, "0"},    {0.0f, 2, false, "0.00"},
    };
    ExpectNumbRows(rows);
}

TEST(StrNumbExtension, FractionDigitsAreCutOffAndShrunk) {
    // Cutting goes toward zero for either sign: -1234567 is -1.234567M and gives -1.23M. 1001 at
    // two digits is 1.00, which shrinks to 1K or stays 1.00K.
    const NumbRow rows[] = {
        {1010, 2, true, "1.01K"},   {1001, 2, true, "1K"},       {1001, 2, false, "1.00K"},
        {1050, 2, true, "1.05K"},   {1120, 3, true, "1.12K"},    {1120, 3, false, "1.120K"},
        {1123, 4, true, "1.123K"},  {1001, 3, false, "1.000K"},  {1999, 1, true, "1.9K"},
        {-1234567, 2, true, "-1.23M"},
    };
    ExpectNumbRows(rows);
}

TEST(StrNumbExtension, NotANumberAndInfinities) {
    EXPECT_EQ(S::StrNumb(std::nanf(""), 1, true), "0");
    // An infinity gives the text of the largest float, about 3.402e38: that is 340.2 times 10^36,
    // the rank ac.
    EXPECT_EQ(S::StrNumb(-std::numeric_limits<float>::infinity(), 1, true), "-340.2ac");
    EXPECT_EQ(S::StrNumbLength3(std::nanf(""), 2), "0");
    // An infinity used to keep GetNumberLength dividing for ever.
    EXPECT_EQ(S::StrNumbLength3(std::numeric_limits<float>::infinity(), 2), "340ac");
    EXPECT_EQ(S::GetNumberLength(std::numeric_limits<float>::infinity()), 38);
}

// The lead of a rank text is 1 to 999 also on the floats right next to each boundary, where
// the repeated division by 100 and the squared unit round apart.
TEST(StrNumbExtension, LeadStaysOneToNineHundredNinetyNineAroundEveryBoundary) {
    // Rank 12, or 10^36, is the last boundary a float can hold, as 10^39 overflows.
    for (int rank = 2; rank <= 12; ++rank) {
        const float boundary = std::pow(10.0f, static_cast<float>(3 * rank));
        float num = boundary;
        for (int i = 0; i < 64; ++i) num = std::nextafter(num, 0.0f);
        // num starts 64 floats below the boundary, so the 128 passes cover those, the boundary
        // itself and 63 above it.
        for (int i = 0; i < 128; ++i, num = std::nextafter(num, std::numeric_limits<float>::infinity())) {
            const std::string text = S::StrNumb(num, 1, true);
            // atoi stops at the point or suffix, which leaves the lead. A rank taken too high
            // would show as 0.9M, one too low as 1000K.
            const int lead = std::atoi(text.c_str());
            EXPECT_TRUE(text[0] != '0' && lead >= 1 && lead <= 999) << fmt::format("{} gives {}", num, text);
        }
    }
    EXPECT_EQ(S::StrNumb(1e36f, 1, true), "999.9ab");  // 1e36f is 9.9999996e35
}

TEST(StrNumbExtension, IntegerForms) {
    // Below 1000 an integer gets no fraction even with shrinking off, unlike the float 12.0f,
    // which gives 12.0.
    EXPECT_EQ(S::StrNumb(999, 1, false), "999");
    EXPECT_EQ(S::StrNumb(-999, 2, false), "-999");
    EXPECT_EQ(S::StrNumb(1000, 1, false), "1.0K");
    EXPECT_EQ(S::StrNumb(-25500, 1, true), "-25.5K");
    EXPECT_EQ(S::StrNumbStd(12.34f), "12.3");
    EXPECT_EQ(S::StrNumbStd(5), "5");
    EXPECT_EQ(S::StrNumbStd(1500), "1.5K");
    EXPECT_EQ(S::StrNumbLength3(-999, 2), "-999");
    EXPECT_EQ(S::StrNumbLength3(12345, 2), "12.3K");
}

TEST(StrNumbExtension, Length3BelowAThousand) {
    EXPECT_EQ(S::StrNumbLength3(5.678f, 1), "5.7");
    EXPECT_EQ(S::StrNumbLength3(5.678f, 0), "6");
    // fracCount is an upper bound: two fraction digits fit beside one whole digit, one beside two,
    // none beside three.
    EXPECT_EQ(S::StrNumbLength3(5.678f, 5), "5.68");
    EXPECT_EQ(S::StrNumbLength3(-56.78f, 2), "-56.8");
    EXPECT_EQ(S::StrNumbLength3(56.78f, 0), "57");
    EXPECT_EQ(S::StrNumbLength3(-567.8f, 2), "-568");
    // Rounding does not move the number into the next rank, so this text has four digits and no
    // suffix.
    EXPECT_EQ(S::StrNumbLength3(999.6f, 2), "1000");
}

TEST(StrNumbExtension, CharRanks) {
    const char* const single[] = {"", "K", "M", "B", "T", "Q", "S", "N", "U", "D"};
    for (int rank = 0; rank <= 9; ++rank) EXPECT_EQ(S::GetCharRank(rank), single[rank]);
    // From rank 10 on, two letters count in base 26: 36 - 10 is 26, or ba. By the same count zz is
    // 10 + 675 = 685.
    EXPECT_EQ(S::GetCharRank(10), "aa");
    EXPECT_EQ(S::GetCharRank(11), "ab");
    EXPECT_EQ(S::GetCharRank(12), "ac");
    EXPECT_EQ(S::GetCharRank(35), "az");
    EXPECT_EQ(S::GetCharRank(36), "ba");
    EXPECT_EQ(S::GetCharRank(S::MaxRank), "zz");
    for (const int rank : {-1, S::MaxRank + 1}) {
        try {
            S::GetCharRank(rank);
            ADD_FAILURE() << rank << " did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Number out of range");
        }
    }
}

TEST(StrNumbExtension, Helpers) {
    // The length is the power of ten, one less than the count of whole digits: 1234 gives 3. Both
    // 9.99 and the negative -5000 give 0.
    EXPECT_EQ(S::GetNumberLength(1234.0f), 3);
    EXPECT_EQ(S::GetNumberLength(9.99f), 0);
    EXPECT_EQ(S::GetNumberLength(10.0f), 1);
    EXPECT_EQ(S::GetNumberLength(100.0f), 2);
    EXPECT_EQ(S::GetNumberLength(-5000.0f), 0);
    EXPECT_EQ(S::GetRank(1234567.0f), 2);
    EXPECT_EQ(S::GetRank(999.0f), 0);
    EXPECT_EQ(S::Pow(1000.0f, 3), 1e9f);
    EXPECT_EQ(S::Pow(2.0f, 10), 1024.0f);
    EXPECT_EQ(S::Pow(7.0f, 0), 1.0f);
    // A negative exponent is treated like 0, so no reciprocal comes out.
    EXPECT_EQ(S::Pow(7.0f, -2), 1.0f);
    EXPECT_EQ(S::Abs(-3.5f), 3.5f);
    EXPECT_TRUE(S::IsNegative(-0.1f));
    EXPECT_FALSE(S::IsNegative(0.0f));
    EXPECT_TRUE(S::IsLessThan1000(-999.9f));
    EXPECT_FALSE(S::IsLessThan1000(-1000.0f));
    EXPECT_FALSE(S::IsLessThan1000(1000.0f));
}

TEST(StrNumbExtension, SetReminderLength) {
    struct Row {
        int num;
        int targLength;
        bool zeroShrink;
        int expected;
    };
    // The leading targLength digits are kept, then trailing zeros go if asked: 900 at two digits
    // is 90, then 9. A number with fewer digits is not padded, and a length of zero or less gives
    // 0.
    const Row rows[] = {
        {0, 2, true, 0},     {234, 0, true, 0},  {234, 1, true, 2},   {234, 2, true, 23},
        {234, 3, true, 234}, {990, 2, true, 99}, {900, 2, true, 9},   {900, 2, false, 90},
        {120, 3, true, 12},  {120, 3, false, 120}, {50, 1, true, 5},  {10, 1, true, 1},
        {100, 5, true, 1},   {234, -1, true, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(S::SetReminderLength(row.num, row.targLength, row.zeroShrink), row.expected)
            << row.num << " " << row.targLength << " " << row.zeroShrink;
}

TEST(StrNumbExtension, ToFormsReplaceTheTextInTheCallersStorage) {
    std::string out;
    out.reserve(64);
    const char* storage = out.data();
    S::StrNumbTo(out, 1234.0f, 1, true);
    EXPECT_EQ(out, "1.2K");
    S::StrNumbTo(out, 12.5f, 2, false);
    EXPECT_EQ(out, "12.50");
    S::StrNumbTo(out, 12000, 1, true);
    EXPECT_EQ(out, "12K");
    S::StrNumbTo(out, 7, 1, true);
    EXPECT_EQ(out, "7");
    S::StrNumbLength3To(out, 123456.0f, 2);
    EXPECT_EQ(out, "123K");
    EXPECT_EQ(out.data(), storage);
}

}  // namespace
}  // namespace tapcast::shell
