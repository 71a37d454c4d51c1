/*
 * Checks the system clock, a hand-driven simulated clock, the switch between them, and the
 * conversion between time points and calendar fields. The system clock is tested under a temporary
 * time zone, the simulated one by moving it and watching which of its times follow.
 */
#include "platform/time/Clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/time/CivilTime.h"
#include "platform/time/SimulatedClock.h"

namespace tapcast::platform {
namespace {

using namespace std::chrono;

// Sets TZ for one test and puts the previous value back.
class ScopedTimeZone {
public:
    // Changes the environment of the whole process, so it must not overlap with threads that read
    // it. The old value is copied into a string because setenv may invalidate the pointer from
    // getenv.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) ::setenv("TZ", previous_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty means TZ was not set at all, which differs from being set to an empty string, so the
    // destructor then removes it.
    std::optional<std::string> previous_;
};

TEST(SystemClock, LocalTimeIsUtcPlusTheMachinesZoneOffset) {
    ScopedTimeZone zone("XYZ-05:30");  // POSIX form: five and a half hours east of UTC
    const SystemClock& clock = SystemClock::Instance();
    const UtcTime now = clock.UtcNow();
    EXPECT_EQ(clock.UtcOffset(now), hours{5} + minutes{30});
    EXPECT_EQ(clock.ToLocal(now).time_since_epoch() - now.time_since_epoch(), hours{5} + minutes{30});
    // Sub-second fraction is kept.
    const UtcTime withFraction = sys_days{year{2030} / June / 1} + milliseconds{1250};
    // 1250 ms is one second plus 250,000,000 ns. Midnight UTC plus 5:30 gives hour 5.
    EXPECT_EQ(ToCivil(clock.ToLocal(withFraction)).nanosecond, 250'000'000);
    EXPECT_EQ(ToCivil(clock.ToLocal(withFraction)).hour, 5);
}

TEST(SimulatedClock, MovesOnlyWhenToldAndKeepsMonotonicApartFromWallJumps) {
    SimulatedClock clock(SimulatedClock::DefaultStart(), hours{-3});
    const MonotonicTime mono0 = clock.MonotonicNow();
    EXPECT_EQ(clock.UtcNow(), UtcTime{sys_days{year{2025} / January / 1}});
    // Midnight on 1 January 2025 less three hours is 21:00 on the previous day and year. The last
    // field is the weekday counted from Sunday as 0, so 2 is Tuesday.
    EXPECT_EQ(ToCivil(clock.LocalNow()), (CivilTime{2024, 12, 31, 21, 0, 0, 0, 2}));

    clock.AdvanceSeconds(3600.5);  // time away: every clock moves
    EXPECT_EQ(clock.UtcNow() - SimulatedClock::DefaultStart(), milliseconds{3600500});
    EXPECT_EQ(clock.MonotonicNow() - mono0, milliseconds{3600500});

    clock.SetUtc(SimulatedClock::DefaultStart() - hours{24});  // the user winds the device clock back
    EXPECT_EQ(clock.UtcNow(), SimulatedClock::DefaultStart() - hours{24});
    // The monotonic time keeps its 3600.5 s although the wall clock went back, so measured
    // durations survive such a jump.
    EXPECT_EQ(clock.MonotonicNow() - mono0, milliseconds{3600500});

    clock.SetUtcOffset(hours{9});
    EXPECT_EQ(ToCivil(clock.LocalNow()).hour, 9);
}

TEST(Clock, ScopedClockInstallsAndRestores) {
    ASSERT_EQ(&Clock::Current(), &SystemClock::Instance());
    SimulatedClock simulated;
    {
        ScopedClock use(simulated);
        EXPECT_EQ(Clock::UtcNow(), SimulatedClock::DefaultStart());
        simulated.AdvanceSeconds(2);
        EXPECT_EQ(Clock::UtcNow(), SimulatedClock::DefaultStart() + seconds{2});
    }
    EXPECT_EQ(&Clock::Current(), &SystemClock::Instance());
}

TEST(CivilTime, SplitsAndJoinsCalendarFields) {
    struct Case {
        CivilTime civil;
        const char* hms;
    };
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0, 4}, "00:00:00"},
        {{2024, 2, 29, 23, 59, 59, 999'999'999, 4}, "23:59:59"},  // leap day
        {{1969, 12, 31, 7, 5, 3, 5, 3}, "07:05:03"},               // before the epoch
        {{2100, 3, 1, 12, 0, 9, 0, 1}, "12:00:09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hms);
        // The round trip also recomputes the weekday. Before the epoch the time since it is
        // negative, so the split must round down to the earlier day for the fields to stay in
        // range.
        EXPECT_EQ(ToCivil(UtcFromCivil(c.civil)), c.civil);
        EXPECT_EQ(ToCivil(LocalFromCivil(c.civil)), c.civil);
        EXPECT_EQ(FormatHms(c.civil), c.hms);
    }
}

}  // namespace
}  // namespace tapcast::platform
