/*
 * Moves a displayed fraction towards its target, at most one step per Update. PlayChange plans the
 * step size and two counters, Update uses them up and sets when the next step is due, and
 * UpdateText writes the value to the label.
 */
#include "ui/numbers/UiNumbPercents.h"

#include <cmath>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/text/InvariantFormat.h"
#include "ui/numbers/SameObjectLabel.h"

namespace tapcast::ui {

platform::scene::Label& UiNumbPercents::Base() { return SameObjectLabel(_base, *this); }

void UiNumbPercents::SetWithoutAnim(float targ) {
    _isPlaying = false;
    _curr = _targ = targ;
    UpdateText();
}

void UiNumbPercents::PlayChange(float targ) {
    _isPlaying = true;
    _targ = targ;
    // Measured from the value now shown, so a new target during a count continues from there.
    const float d = std::fabs(targ - _curr);
    const float e = d - SLOWING_STEPS_COUNT * MIN_STEP_DELTA;
    if (e > 0) {
        // From 0 to 0.5, e is 0.4: one step of 0.4, then ten of 0.01. If e is below 0.01, the
        // division truncates to 0 and the quick step drops out.
        _stepDelta = std::fmax(e / STD_STEPS_COUNT, MIN_STEP_DELTA);
        _stepsLeft = static_cast<int>(e / _stepDelta) + SLOWING_STEPS_COUNT;
    } else {
        _stepDelta = MIN_STEP_DELTA;
        _stepsLeft = static_cast<int>(d / MIN_STEP_DELTA);
    }
    _stepsLeftBeforeSlowing = _stepsLeft - SLOWING_STEPS_COUNT;
    if (targ < _curr) _stepDelta = -_stepDelta;
}

void UiNumbPercents::Update() {
    if (!_isPlaying) return;
    const double now = Now();
    if (now < _nextStepTime) return;
    if (_stepsLeft <= 0) {
        _isPlaying = false;
        // Assigning the target removes what truncation and float rounding left over.
        _curr = _targ;
    } else if (_stepsLeftBeforeSlowing > 0) {
        _curr += _stepDelta;
        _nextStepTime = now + STD_STEP_TIME;
    } else {
        _curr += _targ < _curr ? -MIN_STEP_DELTA : MIN_STEP_DELTA;
        // The counter is 0 or negative here: 0 waits nothing, -3 waits 0.03 s.
        _nextStepTime = now + -_stepsLeftBeforeSlowing * SLOWING_STEP_TIME;
    }
    --_stepsLeft;
    --_stepsLeftBeforeSlowing;
    UpdateText();
}

void UiNumbPercents::UpdateText() {
    _text.clear();
    platform::InvariantFormat::AppendSpacedPercent(_text, _curr, 0);
    platform::scene::Label& label = Base();
    // Neighbouring values often share a text, as 0.301 and 0.304 do, and then the label is not set
    // again.
    if (label.Text() != _text) label.SetText(_text);
}

double UiNumbPercents::Now() const { return GetScene().Host().Time(); }

}  // namespace tapcast::ui
