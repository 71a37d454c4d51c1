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

    // The size of the slow steps (signed like the change).
    float StepMinDelta() const { return _stepMinDelta; }
    // Big steps left; 0 and below count the slow steps taken.
    int BeforeSlowingStepsLeft() const { return _beforeSlowingStepsLeft; }

protected:
    void PlayChangeAnim() override;
    double Step() override;

private:
    float _stepMinDelta = 0;
    int _beforeSlowingStepsLeft = 0;
};

}  // namespace tapcast::ui
