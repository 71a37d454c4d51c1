/*
 * Keeps the last stretch of a change for minimum-size steps and covers the rest in bigger ones.
 * PlayChangeAnim sets the counter that Step lowers; its sign picks the step size.
 */
#include "ui/numbers/UiNumbFastToSlow.h"

#include <algorithm>
#include <cmath>

namespace tapcast::ui {

void UiNumbFastToSlow::PlayChangeAnim() {
    const float m = MinStepOfChange();
    const float d = std::fabs(Targ() - Curr());
    const float r = d - SLOWING_STEPS_COUNT * m;
    float step = m;
    int steps = 0;
    if (!std::isfinite(d)) {
        // Nothing to count through: the next step shows the target.
        steps = 0;
    } else if (r <= 0) {
        steps = WholeSteps(d / m, SLOWING_STEPS_COUNT);
    } else {
        // With a minimum of 1, a gap of 110 leaves r = 100: 20 steps of 5, then the 10 slow ones.
        step = std::max(m, r / STD_STEPS_COUNT);
        steps = WholeSteps(r / step, STD_STEPS_COUNT) + SLOWING_STEPS_COUNT;
    }
    // A short change of 4 steps starts at -6, so its waits begin at 0.12 s.
    _beforeSlowingStepsLeft = steps - SLOWING_STEPS_COUNT;
    const bool down = Targ() < Curr();
    _stepMinDelta = down ? -m : m;
    StartPlaying(down ? -step : step, steps);
}

double UiNumbFastToSlow::Step() {
    const int before = _beforeSlowingStepsLeft--;
    if (before > 0) {
        SetCurr(Curr() + StepDelta());
        return STD_STEP_TIME;
    }
    SetCurr(Curr() + _stepMinDelta);
    return -before * SLOWING_STEP_TIME;
}

}  // namespace tapcast::ui
