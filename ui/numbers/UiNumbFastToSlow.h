#pragma once
// Counts in big equal steps, then slows down: up to STD_STEPS_COUNT steps STD_STEP_TIME
// apart, then SLOWING_STEPS_COUNT steps of the minimum size whose gaps grow by
// SLOWING_STEP_TIME (0, 0.02 ... 0.18 s), then the exact target. A short change plays only the
// end of the slow tail. Used for money, gold, subscribers and the small notifications.

#include "platform/scene/Component.h"
#include "ui/numbers/UiNumbBase.h"

namespace tapcast::ui {

class UiNumbFastToSlow final : public platform::scene::Cloneable<UiNumbFastToSlow, UiNumbBase> {
public:
    static constexpr int STD_STEPS_COUNT = 20;
    static constexpr double STD_STEP_TIME = 0.01;
    static constexpr int SLOWING_STEPS_COUNT = 10;
    static constexpr double SLOWING_STEP_TIME = 0.02;

    UiNumbFastToSlow() = default;
    // A copy is idle.
    UiNumbFastToSlow(const UiNumbFastToSlow& other) : Cloneable(other) {}

    bool IsPlaying() const override { return _isPlaying; }
    float StepDelta() const { return _stepDelta; }
    float StepMinDelta() const { return _stepMinDelta; }
    int StepsLeft() const { return _stepsLeft; }
    int BeforeSlowingStepsLeft() const { return _beforeSlowingStepsLeft; }

    void Update() override;

protected:
    void PlayChangeAnim() override;

private:
    bool _isPlaying = false;
    float _stepDelta = 0;
    float _stepMinDelta = 0;
    int _stepsLeft = 0;
    int _beforeSlowingStepsLeft = 0;
    double _nextStepTime = 0;
};

}  // namespace tapcast::ui
