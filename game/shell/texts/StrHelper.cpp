/*
 * Turns seconds and prices into label texts. Clock texts first raise a negative or NaN count to
 * zero, make a whole int of it and only then split it with / and %, so a rounded-up second carries
 * into minutes and hours. Price texts pick their format by size and hand large values to
 * StrNumbExtension. The ...To forms clear the caller's string before writing.
 */
#include "game/shell/texts/StrHelper.h"

#include <cmath>

#include <fmt/format.h>

#include "game/shell/texts/MathExtension.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"

namespace tapcast::shell {

namespace {

using platform::InvariantFormat;
using platform::Numbers;

constexpr std::int32_t SECONDS_IN_MINUTE = 60;
constexpr std::int32_t SECONDS_IN_HOUR = 3600;
constexpr std::int32_t SECONDS_IN_DAY = 86400;

// A countdown that overran shows zero rather than a sign in the middle of a clock text.
float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

std::int32_t NearestWholeSeconds(float seconds) { return MathExtension::RoundToIntHalfEven(NonNegative(seconds)); }

// The pattern "00" sets a minimum width, not a limit: 5 gives 05 and 100 stays 100, which is why
// hours and minutes can grow past two digits.
void AppendTwoDigits(std::string& out, std::int32_t val) { InvariantFormat::Append(out, val, "00"); }

void AppendClock(std::string& out, std::int32_t high, std::int32_t low) {
    AppendTwoDigits(out, high);
    out.push_back(':');
    AppendTwoDigits(out, low);
}

float UnitSeconds(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::SEC: return 1.0f;
        case TimeUnit::MIN: return static_cast<float>(SECONDS_IN_MINUTE);
        case TimeUnit::H: return static_cast<float>(SECONDS_IN_HOUR);
        case TimeUnit::DAY: return static_cast<float>(SECONDS_IN_DAY);
    }
    // Reached only by a value outside the enum; 1 keeps the division in StrTimeUnits defined.
    return 1.0f;
}

}  // namespace

void StrHelper::StrTimeHMSTo(std::string& out, float seconds) {
    // Rounded before the split: 59.6 becomes 60 and reads 00:01:00, not 00:00:60. 3725.5 ties to
    // the even 3726, which leaves 1 hour, 126 / 60 = 2 minutes and 6 seconds: 01:02:06.
    const std::int32_t count = NearestWholeSeconds(seconds);
    out.clear();
    AppendTwoDigits(out, count / SECONDS_IN_HOUR);
    out.push_back(':');
    AppendClock(out, count % SECONDS_IN_HOUR / SECONDS_IN_MINUTE, count % SECONDS_IN_MINUTE);
}

std::string StrHelper::StrTimeHMS(float seconds) {
    std::string out;
    StrTimeHMSTo(out, seconds);
    return out;
}

std::string StrHelper::StrTimeHM(float seconds) {
    // Cut, not rounded, so a minute shows only once it is complete: 3599.9 gives 00:59.
    const std::int32_t count = MathExtension::TruncateToInt(NonNegative(seconds));
    std::string out;
    AppendClock(out, count / SECONDS_IN_HOUR, count % SECONDS_IN_HOUR / SECONDS_IN_MINUTE);
    return out;
}

void StrHelper::StrTimeMSTo(std::string& out, float seconds) {
    const std::int32_t count = NearestWholeSeconds(seconds);
    out.clear();
    AppendClock(out, count / SECONDS_IN_MINUTE, count % SECONDS_IN_MINUTE);
}

std::string StrHelper::StrTimeMS(float seconds) {
    std::string out;
    StrTimeMSTo(out, seconds);
    return out;
}

std::string StrHelper::StrTimeHours(float seconds) {
    return Numbers::ToString(MathExtension::RoundToIntHalfEven(NonNegative(seconds) / static_cast<float>(SECONDS_IN_HOUR)));
}

std::string StrHelper::StrTimeMins(float seconds) {
    return Numbers::ToString(MathExtension::RoundToIntHalfEven(NonNegative(seconds) / static_cast<float>(SECONDS_IN_MINUTE)));
}

std::string StrHelper::StrTimeUnits(float seconds, bool pluralize) {
    // The limits are compared with the unrounded time, so 59.7 stays in SEC and counts as 60
    // there. A negative time takes SEC with count 0; NaN fails each comparison, keeps DAY and also
    // counts 0.
    TimeUnit unit = TimeUnit::DAY;
    if (seconds < SECONDS_IN_MINUTE)
        unit = TimeUnit::SEC;
    else if (seconds < SECONDS_IN_HOUR)
        unit = TimeUnit::MIN;
    else if (seconds < SECONDS_IN_DAY)
        unit = TimeUnit::H;
    return StrTimeUnits(seconds, unit, pluralize);
}

std::string StrHelper::StrTimeUnits(float seconds, TimeUnit unit, bool pluralize) {
    const std::int32_t count = MathExtension::RoundToIntHalfEven(NonNegative(seconds) / UnitSeconds(unit));
    const bool plural = pluralize && unit != TimeUnit::H && count != 1;
    return fmt::format("{} {}{}", count, plix::EnumToString(unit), plural ? "S" : "");
}

std::string StrHelper::IntToTwoDigitStr(std::int32_t val) {
    std::string out;
    AppendTwoDigits(out, val);
    return out;
}

std::string StrHelper::StrDonatePrice(double price) {
    // Store prices come as doubles a hair off their whole value (4.9999999); those read as
    // whole. The tolerance is 0.001 as a float, widened.
    constexpr double WHOLE_TOLERANCE = static_cast<double>(0.001f);
    // Comes first, so a whole price of any size is written in full: 25000 stays 25000, while
    // 25000.5 goes on to 25001 and the short form 25K.
    if (std::fabs(price - std::round(price)) < WHOLE_TOLERANCE) return InvariantFormat::Format(price, "F0");
    if (price < 100.0) return InvariantFormat::Format(price, "F2");
    const double up = std::ceil(price);
    if (price < 10000.0) return InvariantFormat::Format(up, "F0");
    return StrNumbExtension::StrNumb(static_cast<float>(up), 1, true);
}

// Up to 10000 each band rounds to its own step, then takes off a little so that the price ends in
// 9. 2.37 goes by tenths to 2.4 and 2.39, 4.6 by halves to 4.5 and 4.49, 228 by tens to 230 and
// 229. Above 10000 the price is only made whole.
double StrHelper::RoundDonatePrice(double price) {
    const auto even = MathExtension::RoundHalfEven;
    if (price <= 3.0) return even(price * 10.0) / 10.0 - 0.01;
    if (price <= 10.0) return even(price * 2.0) / 2.0 - 0.01;
    if (price <= 100.0) return even(price) - 0.01;
    if (price <= 1000.0) return even(price / 10.0) * 10.0 - 1.0;
    if (price <= 10000.0) return even(price / 100.0) * 100.0 - 1.0;
    return even(price);
}

std::string StrHelper::StrDonatePriceRounded(double price) {
    // The format follows the rounded price, not the given one: 9980 goes to 10000 less 1, and 9999
    // is still below 10000 and written in full.
    const double shown = RoundDonatePrice(price);
    if (shown < 100.0) return InvariantFormat::Format(shown, "F2");
    if (shown < 10000.0) return InvariantFormat::Format(shown, "F0");
    return StrNumbExtension::StrNumb(static_cast<float>(shown), 1, true);
}

std::string StrHelper::SizedInUI(std::string_view str, std::int32_t size) {
    return fmt::format("<size={}>{}</size>", size, str);
}

std::string StrHelper::SizedPercentInUI(std::string_view str, std::int32_t percent) {
    return fmt::format("<size={}%>{}</size>", percent, str);
}

}  // namespace tapcast::shell
