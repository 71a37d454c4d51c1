/*
 * Plans a count as equal signed steps for StartPlaying; Step then adds one of them and returns the
 * wait.
 */
#include "ui/numbers/UiNumbFastToFast.h"

#include <algorithm>
#include <cmath>

namespace tapcast::ui {

void UiNumbFastToFast::PlayChangeAnim() {
    const float m = MinStepOfChange();
    const float d = std::fabs(Targ() - Curr());
    // With a minimum of 1, a gap of 60 gives 30 steps of 2, a gap of 12 gives 12 steps of 1.
    float step = std::max(m, d / BASE_STEPS_COUNT);
    const int steps = WholeSteps(d / step, BASE_STEPS_COUNT);
    if (steps == 0) step = 0;
    StartPlaying(Targ() < Curr() ? -step : step, steps);
}

double UiNumbFastToFast::Step() {
    SetCurr(Curr() + StepDelta());
    return BASE_DELTA_SECS;
}

}  // namespace tapcast::ui
