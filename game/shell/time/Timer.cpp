/*
 * Takes elapsed seconds out of a timer, either all at once or one target delay per call.
 */
#include "game/shell/time/Timer.h"

#include <stdexcept>

namespace tapcast::shell {

double Timer::PopAndReset() {
    const double secs = _secs;
    _secs = 0;
    return secs;
}

bool Timer::TryPopTargetDelay() {
    if (!_isTargetDelaySet) throw std::logic_error("Target delay is not set for this timer");
    if (_secs < _targetDelay) return false;
    // Keeps the remainder: 25 seconds with a delay of 10 succeed twice and leave 5.
    _secs -= _targetDelay;
    return true;
}

}  // namespace tapcast::shell
