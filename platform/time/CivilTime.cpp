/*
 * Converts between time points and calendar fields and prints the time of day. Split and
 * SinceEpoch serve local and UTC times alike and add no zone offset: only the type tells the two
 * apart.
 */
#include "platform/time/CivilTime.h"

#include <fmt/format.h>

namespace tapcast::platform {

namespace {

template <class ClockTag>
CivilTime Split(std::chrono::time_point<ClockTag, std::chrono::system_clock::duration> time) {
    using namespace std::chrono;
    // Floor goes to the earlier day before 1970 too, so the time of day is never negative: one
    // second before the epoch is 23:59:59 on 31 December 1969.
    const auto dayStart = floor<days>(time);
    const year_month_day ymd{dayStart};
    const hh_mm_ss hms{floor<nanoseconds>(time - dayStart)};
    CivilTime civil;
    civil.year = static_cast<int>(ymd.year());
    civil.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    civil.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    civil.hour = static_cast<int>(hms.hours().count());
    civil.minute = static_cast<int>(hms.minutes().count());
    civil.second = static_cast<int>(hms.seconds().count());
    civil.nanosecond = hms.subseconds().count();
    civil.weekday = static_cast<int>(weekday{dayStart}.c_encoding());
    return civil;
}

std::chrono::system_clock::duration SinceEpoch(const CivilTime& c) {
    using namespace std::chrono;
    // The weekday is not read. Time fields are simply added, so hour 24 means midnight of the next
    // day.
    const sys_days day{year{c.year} / month{static_cast<unsigned>(c.month)} / std::chrono::day{static_cast<unsigned>(c.day)}};
    return duration_cast<system_clock::duration>(day.time_since_epoch() + hours{c.hour} + minutes{c.minute} +
                                                 seconds{c.second} + nanoseconds{c.nanosecond});
}

}  // namespace

CivilTime ToCivil(LocalTime time) { return Split(time); }
CivilTime ToCivil(UtcTime time) { return Split(time); }
LocalTime LocalFromCivil(const CivilTime& civil) { return LocalTime{SinceEpoch(civil)}; }
UtcTime UtcFromCivil(const CivilTime& civil) { return UtcTime{SinceEpoch(civil)}; }

std::string FormatHms(const CivilTime& civil) {
    return fmt::format("{:02}:{:02}:{:02}", civil.hour, civil.minute, civil.second);
}

}  // namespace tapcast::platform
