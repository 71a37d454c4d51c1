#include "ui/numbers/UiNumbFastToSlow.h"

#include <algorithm>
#include <cmath>

namespace tapcast::ui {

void UiNumbFastToSlow::PlayChangeAnim() {
    const float m = MinStepOfChange();
    _stepMinDelta = m;
    const float d = std::fabs(Targ() - Curr());
    const float r = d - SLOWING_STEPS_COUNT * m;
    float step = m;
    if (!std::isfinite(d)) {
        // Nothing to count through: the next step shows the target.
        _stepsLeft = 0;
    } else if (r <= 0) {
        _stepsLeft = WholeSteps(d / m, SLOWING_STEPS_COUNT);
    } else {
        step = std::max(m, r / STD_STEPS_COUNT);
        _stepsLeft = WholeSteps(r / step, STD_STEPS_COUNT) + SLOWING_STEPS_COUNT;
    }
    _beforeSlowingStepsLeft = _stepsLeft - SLOWING_STEPS_COUNT;
    if (Targ() < Curr()) {
        step = -step;
        _stepMinDelta = -_stepMinDelta;
    }
    _stepDelta = step;
    _isPlaying = true;
}

void UiNumbFastToSlow::Update() {
    if (!_isPlaying) return;
    const double now = FrameTime();
    if (now < _nextStepTime) return;
    if (_stepsLeft <= 0) {
        _isPlaying = false;
        SetCurrToTarg();
    } else if (_beforeSlowingStepsLeft > 0) {
        SetCurr(Curr() + _stepDelta);
        _nextStepTime = now + STD_STEP_TIME;
    } else {
        SetCurr(Curr() + _stepMinDelta);
        _nextStepTime = now + -_beforeSlowingStepsLeft * SLOWING_STEP_TIME;
    }
    --_stepsLeft;
    --_beforeSlowingStepsLeft;
}

}  // namespace tapcast::ui
