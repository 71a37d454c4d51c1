#pragma once
// Calendar fields of a wall-clock time (proleptic Gregorian), for texts and allowed-hours
// checks.

#include <cstdint>
#include <string>

#include "platform/time/Clock.h"

namespace tapcast::platform {

struct CivilTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
    std::int64_t nanosecond = 0;
    int weekday = 4;  // 0 = Sunday

    bool operator==(const CivilTime&) const = default;
};

CivilTime ToCivil(LocalTime time);
CivilTime ToCivil(UtcTime time);
LocalTime LocalFromCivil(const CivilTime& civil);
UtcTime UtcFromCivil(const CivilTime& civil);

// "HH:mm:ss", 24-hour.
std::string FormatHms(const CivilTime& civil);

}  // namespace tapcast::platform
