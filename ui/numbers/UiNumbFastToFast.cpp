#include "ui/numbers/UiNumbFastToFast.h"

#include <algorithm>
#include <cmath>

namespace tapcast::ui {

void UiNumbFastToFast::PlayChangeAnim() {
    const float m = MinStepOfChange();
    const float d = std::fabs(Targ() - Curr());
    float step = std::max(m, d / BASE_STEPS_COUNT);
    _stepsLeft = WholeSteps(d / step, BASE_STEPS_COUNT);
    if (_stepsLeft == 0) step = 0;
    _stepDelta = Targ() < Curr() ? -step : step;
    _isPlaying = true;
}

void UiNumbFastToFast::Update() {
    if (!_isPlaying) return;
    const double now = FrameTime();
    if (now < _nextStepTime) return;
    if (_stepsLeft <= 0) {
        _isPlaying = false;
        SetCurrToTarg();
    } else {
        SetCurr(Curr() + _stepDelta);
        _nextStepTime = now + BASE_DELTA_SECS;
    }
    --_stepsLeft;
}

}  // namespace tapcast::ui
