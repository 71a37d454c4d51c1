#pragma once
// A number label that counts towards a new value in steps instead of jumping to it. It holds
// the shown value (Curr) and the value counted to (Targ) and writes Curr to the label on the
// same object; the kinds below decide how the steps go (UiNumbFastToFast, UiNumbFastToSlow).
//
// Text: without the idle-number form, Curr to the nearest whole number. With it, numbers
// below 1000 show their whole part (unless fractions are wanted there too), the rest the
// idle-number text with the label's fraction digits, trailing zeros kept.

#include <array>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"

namespace tapcast::ui {

class UiNumbBase : public platform::scene::Behaviour {
public:
    static constexpr int MAX_DIGITS_COUNT = 100;
    // Fraction counts whose minimum steps are kept; others are worked out on each call.
    static constexpr int CACHED_FRAC_COUNTS = 4;

    // Scene settings.
    bool UseStrNumb() const { return _useStrNumb; }
    void SetUseStrNumb(bool on) { _useStrNumb = on; }
    int FracCount() const { return _fracCount; }
    void SetFracCount(int count) { _fracCount = count; }
    // Numbers below 1000 get the idle-number text as well (so they may show fractions) and a
    // minimum step of 0.01 instead of 1.
    bool UseFracInSmallNumbs() const { return _useFracInSmallNumbs; }
    void SetUseFracInSmallNumbs(bool on) { _useFracInSmallNumbs = on; }

    float Curr() const { return _curr; }
    float Targ() const { return _targ; }
    bool IsPlaying() const { return _isPlaying; }
    // The planned step and the steps left before the exact target is set.
    float StepDelta() const { return _stepDelta; }
    int StepsLeft() const { return _stepsLeft; }

    // The label on the same object, looked up on first use. Throws std::logic_error when the
    // object has none.
    platform::scene::Label& Base();

    void SetWithoutAnim(float value);
    // Counts from Curr to value; a value within 0.01 of Curr only becomes the target.
    void PlayChange(float value);
    void ChangeCurr(float delta);
    void SetCurrToTarg();
    void UpdateText();

    // The text of a shown value under the given settings.
    static void NumbTextTo(std::string& out, float value, bool useStrNumb, int fracCount, bool fracInSmallNumbs);
    static std::string NumbText(float value, bool useStrNumb, int fracCount, bool fracInSmallNumbs);

    // The smallest step that changes the shown text of numb: one unit of its last shown
    // digit. Cached per digit count and fraction count. NaN counts as 0, infinities as the
    // largest finite values.
    static float GetMinStepForNumb(float numb, int fracCount, bool fracInSmallNumbs);

    // Takes the next step once its time has come; after the last one, shows the exact target.
    void Update() final;

protected:
    UiNumbBase() = default;
    // A copy takes the scene settings only: it is idle, shows nothing yet and finds its own label.
    UiNumbBase(const UiNumbBase& other);

    // Plans the steps from Curr to Targ (which differ by 0.01 or more) and starts them.
    virtual void PlayChangeAnim() = 0;
    // Moves Curr by one planned step and returns the seconds until the next one.
    virtual double Step() = 0;

    // The next step comes when its time set by the last step has come (at once when idle long).
    void StartPlaying(float stepDelta, int steps) {
        _stepDelta = stepDelta;
        _stepsLeft = steps;
        _isPlaying = true;
    }

    // The smaller of the minimum steps of Curr and Targ under this label's settings.
    float MinStepOfChange() const;
    // Seconds of scaled frame time.
    double FrameTime() const;
    void SetCurr(float value) {
        _curr = value;
        UpdateText();
    }

    // Whole steps in count (truncated), none for NaN or below 0, at most maxSteps.
    static int WholeSteps(float count, int maxSteps);

private:
    bool _useStrNumb = false;
    int _fracCount = 0;
    bool _useFracInSmallNumbs = false;
    float _curr = -1;
    float _targ = 0;
    platform::scene::Ref<platform::scene::Label> _base;
    std::string _text;
    bool _isPlaying = false;
    float _stepDelta = 0;
    int _stepsLeft = 0;
    // Kept when a change is replanned while playing.
    double _nextStepTime = 0;

    static std::array<std::array<float, CACHED_FRAC_COUNTS>, MAX_DIGITS_COUNT> MinStepByDigitsCount;
};

}  // namespace tapcast::ui
