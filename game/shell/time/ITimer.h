#pragma once

namespace tapcast::shell {

// A timer of TimeService on game time or on real time. The service owns it for its whole
// life; a feature keeps the reference it was given.
class ITimer {
public:
    virtual ~ITimer() = default;

    // Seconds counted so far.
    virtual double Secs() const = 0;
    // TargetDelay() <= Secs(); with no target (0) that is true at once.
    virtual bool IsTargetDelayPassed() const = 0;
    // The target given at creation, 0 when none was.
    virtual double TargetDelay() const = 0;
    // Returns Secs() and sets it to 0.
    virtual double PopAndReset() = 0;
    // When a whole target period has gathered, takes it off Secs() (the rest carries on) and
    // returns true; one period per call. Throws "Target delay is not set for this timer"
    // on a timer made without a target.
    virtual bool TryPopTargetDelay() = 0;

protected:
    ITimer() = default;
    ITimer(const ITimer&) = default;
    ITimer& operator=(const ITimer&) = default;
};

}  // namespace tapcast::shell
