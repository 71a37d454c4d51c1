#pragma once
// A fraction shown as a whole percentage ("30 %", the invariant "P0" with its blank before the
// sign) that can count towards a new value: a change larger than 0.1 takes one quick step over
// all but its last 0.1, then ten steps of 0.01 whose waits grow (0, 0.01, 0.02 ... s), then
// the exact target; a smaller change takes only the slowing steps it needs.

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"

namespace tapcast::ui {

class UiNumbPercents final : public platform::scene::Cloneable<UiNumbPercents, platform::scene::Behaviour> {
public:
    static constexpr float MIN_STEP_DELTA = 0.01f;
    static constexpr int STD_STEPS_COUNT = 1;
    static constexpr double STD_STEP_TIME = 0.01;
    static constexpr int SLOWING_STEPS_COUNT = 10;
    static constexpr double SLOWING_STEP_TIME = 0.01;

    UiNumbPercents() = default;
    // A copy is idle and finds its own label.
    UiNumbPercents(const UiNumbPercents& other) : Cloneable(other) {}

    void SetWithoutAnim(float targ);
    void PlayChange(float targ);

    float Curr() const { return _curr; }
    float Targ() const { return _targ; }
    bool IsPlaying() const { return _isPlaying; }
    int StepsLeft() const { return _stepsLeft; }
    float StepDelta() const { return _stepDelta; }

    // The label on the same object, looked up on first use; throws std::logic_error without one.
    platform::scene::Label& Base();

    void Update() override;

private:
    void UpdateText();
    double Now() const;

    float _curr = 0;
    float _targ = 0;
    bool _isPlaying = false;
    float _stepDelta = 0;
    int _stepsLeft = 0;
    int _stepsLeftBeforeSlowing = 0;
    double _nextStepTime = 0;
    platform::scene::Ref<platform::scene::Label> _base;
    std::string _text;
};

}  // namespace tapcast::ui
