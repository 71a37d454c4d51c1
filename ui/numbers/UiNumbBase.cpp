/*
 * Turns a float into label text and steps the shown value towards a target over several frames. A
 * change stores the target and lets the derived class plan a step size and count; the frame update
 * then asks it for one step at a time and finishes by setting the exact target. The minimum step
 * tells the planner how small a change is still visible in the text.
 */
#include "ui/numbers/UiNumbBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/shell/texts/StrNumbExtension.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"
#include "ui/numbers/SameObjectLabel.h"

namespace tapcast::ui {

using platform::InvariantFormat;
using platform::Numbers;
using platform::scene::Label;
using shell::StrNumbExtension;

// Shared by all number labels and filled on demand; 0 marks an entry not yet worked out, which is
// unambiguous because computed steps are at least 1.
std::array<std::array<float, UiNumbBase::CACHED_FRAC_COUNTS>, UiNumbBase::MAX_DIGITS_COUNT>
    UiNumbBase::MinStepByDigitsCount{};

namespace {

constexpr float SAME_VALUE_DELTA = 0.01f;
constexpr float SMALL_NUMB_LIMIT = 1000;
constexpr float SMALL_MIN_STEP = 0.01f;

// As the number texts read them: NaN is 0, infinities the largest finite values.
float Finite(float value) {
    // Tested first because clamp would let NaN through.
    if (std::isnan(value)) return 0;
    constexpr float max = std::numeric_limits<float>::max();
    return std::clamp(value, -max, max);
}

float PowerOfTen(int exponent) {
    double p = 1;
    for (int k = 0; k < exponent; ++k) p *= 10;
    return static_cast<float>(p);
}

}  // namespace

UiNumbBase::UiNumbBase(const UiNumbBase& other)
    : Behaviour(other),
      _useStrNumb(other._useStrNumb),
      _fracCount(other._fracCount),
      _useFracInSmallNumbs(other._useFracInSmallNumbs) {}

Label& UiNumbBase::Base() { return SameObjectLabel(_base, *this); }

void UiNumbBase::SetWithoutAnim(float value) {
    _curr = _targ = value;
    UpdateText();
}

void UiNumbBase::PlayChange(float value) {
    // Stored before the check and the planning: MinStepOfChange reads it, and a count already
    // running ends on it.
    _targ = value;
    if (std::fabs(_curr - value) < SAME_VALUE_DELTA) return;
    PlayChangeAnim();
}

void UiNumbBase::ChangeCurr(float delta) { SetCurr(_curr + delta); }

void UiNumbBase::SetCurrToTarg() { SetCurr(_targ); }

void UiNumbBase::UpdateText() {
    NumbTextTo(_text, _curr, _useStrNumb, _fracCount, _useFracInSmallNumbs);
    Base().SetText(_text);
}

void UiNumbBase::NumbTextTo(std::string& out, float value, bool useStrNumb, int fracCount, bool fracInSmallNumbs) {
    out.clear();
    if (!useStrNumb) {
        InvariantFormat::Append(out, value, "F0");
        return;
    }
    if (!fracInSmallNumbs && value < SMALL_NUMB_LIMIT) {
        // The whole part stays a float: a large negative value would not fit an int.
        const float whole = std::trunc(Finite(value));
        if (whole >= -999)
            Numbers::Append(out, static_cast<std::int32_t>(whole));
        else
            StrNumbExtension::StrNumbTo(out, whole, fracCount, false);
        return;
    }
    StrNumbExtension::StrNumbTo(out, value, fracCount, false);
}

std::string UiNumbBase::NumbText(float value, bool useStrNumb, int fracCount, bool fracInSmallNumbs) {
    std::string out;
    NumbTextTo(out, value, useStrNumb, fracCount, fracInSmallNumbs);
    return out;
}

// For 12345 with one fraction digit, the digit count is 5 and the exponent 3 * (4 / 3) - 1 = 2, so
// the step is 100; with three fraction digits the exponent is 0 and the step 1. Negative numbers
// take the small-number branch.
float UiNumbBase::GetMinStepForNumb(float numb, int fracCount, bool fracInSmallNumbs) {
    numb = Finite(numb);
    if (numb < SMALL_NUMB_LIMIT) return fracInSmallNumbs ? SMALL_MIN_STEP : 1;

    // The digit count i: the smallest i >= 1 with numb <= 10^i (1000 gives 3, 1001 gives 4).
    int digits = 1;
    for (double p = 10; numb > p && digits < MAX_DIGITS_COUNT - 1; p *= 10) ++digits;

    // One unit of the last digit shown: the rank's unit less the fraction digits.
    const auto compute = [&] {
        const int e = 3 * ((digits - 1) / 3) - fracCount;
        return e >= 1 ? PowerOfTen(e) : 1.0f;
    };
    // Counts outside the table's columns must not reach the index below; the cap on digits does
    // the same for its rows.
    if (fracCount < 0 || fracCount >= CACHED_FRAC_COUNTS) return compute();
    float& entry = MinStepByDigitsCount[digits][fracCount];
    if (entry <= 0) entry = compute();
    return entry;
}

// A plan of 3 steps takes 3 calls of Step and then a fourth turn that sets the target, which hides
// any rounding left over from the steps.
void UiNumbBase::Update() {
    if (!_isPlaying) return;
    const double now = FrameTime();
    if (now < _nextStepTime) return;
    if (_stepsLeft <= 0) {
        _isPlaying = false;
        SetCurrToTarg();
    } else {
        // Counted from now, not from the missed due time, so a slow frame delays the remaining
        // steps instead of bunching them.
        _nextStepTime = now + Step();
    }
    --_stepsLeft;
}

float UiNumbBase::MinStepOfChange() const {
    return std::min(GetMinStepForNumb(_curr, _fracCount, _useFracInSmallNumbs),
                    GetMinStepForNumb(_targ, _fracCount, _useFracInSmallNumbs));
}

double UiNumbBase::FrameTime() const { return GetScene().Host().Time(); }

int UiNumbBase::WholeSteps(float count, int maxSteps) {
    // Written as a negation so that NaN also gives 0. The cap comes before the cast because
    // converting a float too large for int is undefined: 3.9 gives 3, infinity gives maxSteps.
    if (!(count > 0)) return 0;
    return static_cast<int>(std::min(count, static_cast<float>(maxSteps)));
}

}  // namespace tapcast::ui
