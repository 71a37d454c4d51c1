/*
 * Pins the exact texts made for clocks, time units, prices and size tags, mostly as pairs of input
 * and expected text. Rounding is the main subject: several time forms round to a whole number with
 * ties to even, the hour and minute clock cuts off, and prices change their form with their size.
 * Bad input such as NaN must still give a plain text.
 */
#include "game/shell/texts/StrHelper.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tapcast::shell {
namespace {

using H = StrHelper;

TEST(StrHelper, ClockTexts) {
    EXPECT_EQ(H::StrTimeHMS(0.0f), "00:00:00");
    EXPECT_EQ(H::StrTimeHMS(86399.0f), "23:59:59");
    EXPECT_EQ(H::StrTimeHMS(0.5f), "00:00:00");  // ties to even
    EXPECT_EQ(H::StrTimeHMS(1.5f), "00:00:02");
    // Rounding comes before the split into parts: 59.5 becomes 60 seconds and carries into the
    // minute, so no 00:60 appears.
    EXPECT_EQ(H::StrTimeMS(59.5f), "01:00");
    EXPECT_EQ(H::StrTimeMS(6000.0f), "100:00");
    EXPECT_EQ(H::StrTimeHM(3600.0f), "01:00");
    // Rounding here would give 3660 seconds and 01:01; the seconds are cut off instead.
    EXPECT_EQ(H::StrTimeHM(3659.9f), "01:00");
    EXPECT_EQ(H::StrTimeHM(360000.0f), "100:00");
}

// An overrun countdown, NaN or an absurd count must not give a sign inside a clock or a
// wrapped number.
TEST(StrHelper, ClockTextsOfBadCounts) {
    EXPECT_EQ(H::StrTimeHMS(-5.0f), "00:00:00");
    EXPECT_EQ(H::StrTimeMS(-61.0f), "00:00");
    EXPECT_EQ(H::StrTimeHM(-3600.0f), "00:00");
    EXPECT_EQ(H::StrTimeHMS(std::nanf("")), "00:00:00");
    EXPECT_EQ(H::StrTimeHMS(std::numeric_limits<float>::infinity()), "596523:14:07");  // the int range's end
    EXPECT_EQ(H::StrTimeHours(-7200.0f), "0");
    EXPECT_EQ(H::StrTimeUnits(-5.0f, true), "0 SECS");
}

TEST(StrHelper, HoursMinutesAndUnits) {
    EXPECT_EQ(H::StrTimeHours(5400.0f), "2");   // 1.5 h
    EXPECT_EQ(H::StrTimeHours(3000.0f), "1");
    EXPECT_EQ(H::StrTimeMins(90.0f), "2");      // 1.5 min
    EXPECT_EQ(H::StrTimeMins(29.0f), "0");

    struct Row {
        float seconds;
        bool pluralize;
        const char* expected;
    };
    // The unit is chosen from the unrounded seconds: 59.6 is still below a minute and gives 60
    // SECS, and 3599 is 59.98 minutes, hence 60 MINS. H stays the same in the plural.
    const Row rows[] = {
        {0.0f, true, "0 SECS"},      {1.0f, true, "1 SEC"},      {1.0f, false, "1 SEC"},
        {45.0f, true, "45 SECS"},    {45.0f, false, "45 SEC"},   {59.6f, true, "60 SECS"},
        {60.0f, true, "1 MIN"},      {90.0f, true, "2 MINS"},    {3599.0f, true, "60 MINS"},
        {3600.0f, true, "1 H"},      {36000.0f, true, "10 H"},   {86400.0f, false, "1 DAY"},
        {172800.0f, true, "2 DAYS"}, {172800.0f, false, "2 DAY"},
    };
    for (const auto& row : rows) EXPECT_EQ(H::StrTimeUnits(row.seconds, row.pluralize), row.expected) << row.seconds;
    EXPECT_EQ(H::StrTimeUnits(7200.0f, TimeUnit::MIN, true), "120 MINS");
    EXPECT_EQ(H::StrTimeUnits(30.0f, TimeUnit::MIN, true), "0 MINS");  // 0.5 ties to even
}

TEST(StrHelper, TwoDigitTexts) {
    EXPECT_EQ(H::IntToTwoDigitStr(0), "00");
    EXPECT_EQ(H::IntToTwoDigitStr(59), "59");
    EXPECT_EQ(H::IntToTwoDigitStr(100), "100");
    EXPECT_EQ(H::IntToTwoDigitStr(-3), "-03");
}

TEST(StrHelper, DonatePrices) {
    struct Row {
        double price;
        const char* expected;
    };
    // From 100 on a fractional price goes up to the next whole number, 100.5 to 101. Above 10000 a
    // fractional price is shortened, 12345.6 to 12.3K, while a whole one such as 1234567 is
    // written out. Just under a whole number the distance decides: 4.9995 gives 5, but 4.998 gives
    // 5.00.
    const Row rows[] = {
        {0.99, "0.99"},  {4.9995, "5"},     {4.998, "5.00"},   {99.994, "99.99"}, {100.0, "100"},
        {100.5, "101"},  {9999.2, "10000"}, {10000.0, "10000"}, {12345.6, "12.3K"}, {1234567.0, "1234567"}, {1234567.5, "1.2M"},
        {19.999999999, "20"},
    };
    for (const auto& row : rows) EXPECT_EQ(H::StrDonatePrice(row.price), row.expected) << row.price;
}

TEST(StrHelper, RoundedDonatePrices) {
    struct Row {
        double price;
        double rounded;
        const char* expected;
    };
    // The largest prices round to a whole number with ties to even: 12345.5 goes to 12346 and
    // 25000.5 to 25000. The text follows the rounded price, so 100.4 becomes 99.0 and is written
    // with two decimals.
    const Row rows[] = {
        {0.99, 0.99, "0.99"},       {2.25, 2.19, "2.19"},       {3.0, 2.99, "2.99"},
        {3.25, 2.99, "2.99"},       {3.75, 3.99, "3.99"},       {9.9, 9.99, "9.99"},
        {10.0, 9.99, "9.99"},       {10.5, 9.99, "9.99"},       {11.5, 11.99, "11.99"},
        {99.7, 99.99, "99.99"},     {100.4, 99.0, "99.00"},     {125.0, 119.0, "119"},
        {999.0, 999.0, "999"},      {1250.0, 1199.0, "1199"},   {9999.0, 9999.0, "9999"},
        {10000.0, 9999.0, "9999"},  {12345.5, 12346.0, "12.3K"}, {25000.5, 25000.0, "25K"},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(H::RoundDonatePrice(row.price), row.rounded, 1e-9) << row.price;
        EXPECT_EQ(H::StrDonatePriceRounded(row.price), row.expected) << row.price;
    }
}

TEST(StrHelper, SizeTagsAndEmptyTexts) {
    EXPECT_EQ(H::SizedInUI(H::GoldIcon, 120), "<size=120><sprite name=\"gold\"></size>");
    EXPECT_EQ(H::SizedPercentInUI("", 50), "<size=50%></size>");
    EXPECT_TRUE(H::IsEmpty({}));
    EXPECT_TRUE(H::IsEmpty(""));
    EXPECT_FALSE(H::IsEmpty(" "));
    EXPECT_TRUE(H::IsNotEmpty("a"));
    EXPECT_FALSE(H::IsNotEmpty(std::string()));
}

TEST(StrHelper, ToFormsReuseTheCallersStorage) {
    std::string out;
    // With the room reserved up front, an unchanged data pointer shows that both calls wrote in
    // place. The shorter second text shows that the first was replaced, not extended.
    out.reserve(32);
    const char* storage = out.data();
    H::StrTimeHMSTo(out, 3725.0f);
    EXPECT_EQ(out, "01:02:05");
    H::StrTimeMSTo(out, 65.0f);
    EXPECT_EQ(out, "01:05");
    EXPECT_EQ(out.data(), storage);
}

}  // namespace
}  // namespace tapcast::shell
