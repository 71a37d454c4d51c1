#pragma once
// Counts in equal steps at a fixed pace: at most BASE_STEPS_COUNT steps BASE_DELTA_SECS apart,
// each at least the minimum step, then the exact target. Used for the income per second.

#include "platform/scene/Component.h"
#include "ui/numbers/UiNumbBase.h"

namespace tapcast::ui {

class UiNumbFastToFast final : public platform::scene::Cloneable<UiNumbFastToFast, UiNumbBase> {
public:
    static constexpr int BASE_STEPS_COUNT = 30;
    static constexpr double BASE_DELTA_SECS = 0.02;

protected:
    void PlayChangeAnim() override;
    double Step() override;
};

}  // namespace tapcast::ui
