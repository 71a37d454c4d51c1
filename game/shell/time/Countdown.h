#pragma once
// The rule of the saved countdowns (offers, races, competitions, cooldowns): counted only
// while above 0, firing once, on the count that brings them to 0 or below (stored as 0).

namespace tapcast::shell {

// Subtracts `delta` from `secs`; true exactly when that brought a positive count to 0 or
// below, which is then stored as 0. A count already at 0 or below is left as it is.
inline bool TryPopCountdown(float& secs, float delta) {
    if (!(secs > 0)) return false;
    secs -= delta;
    if (secs > 0) return false;
    secs = 0;
    return true;
}

}  // namespace tapcast::shell
