#pragma once
// Seconds are doubles: a float stops taking frame deltas once it holds a few days, which a
// real-time timer reaches after one long absence.

#include "game/shell/time/ITimer.h"

namespace tapcast::shell {

class Timer final : public ITimer {
public:
    Timer() = default;
    explicit Timer(double targetDelay) : _isTargetDelaySet(true), _targetDelay(targetDelay) {}

    double Secs() const override { return _secs; }
    bool IsTargetDelayPassed() const override { return _targetDelay <= _secs; }
    double TargetDelay() const override { return _targetDelay; }
    double PopAndReset() override;
    bool TryPopTargetDelay() override;

    void Add(double secs) { _secs += secs; }

private:
    bool _isTargetDelaySet = false;
    double _targetDelay = 0;
    double _secs = 0;
};

}  // namespace tapcast::shell
