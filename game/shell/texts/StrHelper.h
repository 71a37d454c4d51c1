#pragma once
// Time texts, price texts and the rich-text tags of the labels.
//
// Time texts take a count of seconds as float. A negative count (a timer that overran) reads
// as zero, NaN as zero, and counts beyond the int range as its end.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/texts/TimeUnit.h"

namespace tapcast::shell {

class StrHelper {
public:
    static constexpr std::string_view MoneyIcon = "<sprite name=\"money\">";
    static constexpr std::string_view GoldIcon = "<sprite name=\"gold\">";
    static constexpr std::string_view SilverIcon = "<sprite name=\"silver\">";
    static constexpr std::string_view GoldPiggyIcon = "<sprite name=\"piggy\">";
    static constexpr std::string_view SilverPiggyIcon = "<sprite name=\"piggy_silver\">";
    static constexpr std::string_view AdSkipTicket = "<sprite name=\"adSkipTicket\">";
    static constexpr std::string_view SubsIcon = "<sprite name=\"subs\">";

    // HH:MM:SS from the seconds to the nearest whole (ties to even); hours are not limited.
    static std::string StrTimeHMS(float seconds);
    static void StrTimeHMSTo(std::string& out, float seconds);
    // HH:MM from the whole seconds (fraction cut off).
    static std::string StrTimeHM(float seconds);
    // MM:SS from the seconds to the nearest whole (ties to even); minutes are not limited.
    static std::string StrTimeMS(float seconds);
    static void StrTimeMSTo(std::string& out, float seconds);
    // Hours and minutes to the nearest whole (ties to even), as plain integers.
    static std::string StrTimeHours(float seconds);
    static std::string StrTimeMins(float seconds);
    // "{count} {unit}" in the largest unit that is not more than the time ("5 MINS", "1 DAY",
    // "3 H"); with pluralize an "S" is added to every unit but H when the count is not 1.
    static std::string StrTimeUnits(float seconds, bool pluralize);
    static std::string StrTimeUnits(float seconds, TimeUnit unit, bool pluralize);
    // At least two digits ("05", "100").
    static std::string IntToTwoDigitStr(std::int32_t val);

    // A price in the store's currency units: whole prices without fraction, below 100 with
    // two digits, below 10000 the next whole number, above that a short number text.
    static std::string StrDonatePrice(double price);
    // A display price that ends in 9 (2.39, 4.49, 56.99, 229, 2299), then formatted.
    static std::string StrDonatePriceRounded(double price);
    // The price StrDonatePriceRounded shows, before formatting.
    static double RoundDonatePrice(double price);

    // "<size={0}>{1}</size>" and "<size={0}%>{1}</size>".
    static std::string SizedInUI(std::string_view str, std::int32_t size);
    static std::string SizedPercentInUI(std::string_view str, std::int32_t percent);

    // A text view that is missing (null) or of length 0.
    static bool IsEmpty(std::string_view s) { return s.empty(); }
    static bool IsNotEmpty(std::string_view s) { return !s.empty(); }
};

}  // namespace tapcast::shell
