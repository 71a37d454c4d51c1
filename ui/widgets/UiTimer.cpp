/*
 * Formats a number of seconds behind a prefix and writes it to a label, at once or through a
 * count-up. For a raised target ChangeTo only prepares the count-up; Update then moves _curr step
 * by step and prints after each move. Both routes end in Print, which shows _curr and never _targ.
 * Init has to come first: until then the prefix is empty and ChangeTo prints at once.
 */
#include "ui/widgets/UiTimer.h"

#include <algorithm>
#include <utility>

#include "game/shell/texts/StrHelper.h"
#include "game/shell/types/ArgumentOutOfRange.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"

namespace tapcast::ui {

namespace {
constexpr float kSecsInHour = 3600;
}

UiTimer::UiTimer(const UiTimer& other) : Cloneable(other), _timerMode(other._timerMode), _text(other._text) {}

void UiTimer::RemapReferences(const platform::scene::CloneMap& map) { map.Remap(_text); }

void UiTimer::Init(bool useAnimatedTimers, std::string prefix) {
    _useAnimatedTimers = useAnimatedTimers;
    _prefix = std::move(prefix);
    SetEnabled(useAnimatedTimers);
}

void UiTimer::ChangeTo(float secs, bool useCustomColor, std::string_view color1, std::string_view color2) {
    if (_useAnimatedTimers) {
        const float oldTarg = _targ;
        _targ = secs;
        if (secs > oldTarg) {
            _isChanging = true;
            // _curr can be above secs when a lowered target is raised again mid-count. At 80 with
            // the target cut to 40, a change to 50 gives d = -30 and steps = -30, so the next tick
            // goes straight to 50.
            const float d = secs - _curr;
            // Steps are about a second each until 30 of them no longer suffice: d = 10 gives 10
            // steps of 1, d = 90 gives 90 / 3 = 30 steps of 3.
            const int steps = static_cast<int>(std::min(d / std::max(d / STEPS_MAX_COUNT, 1.0f), static_cast<float>(STEPS_MAX_COUNT)));
            _stepsLeft = steps;
            // Less than a second to add takes no step: the next tick shows the target.
            _step = steps > 0 ? d / static_cast<float>(steps) : 0;
            return;
        }
        // The lower target is taken when the running count-up ends.
        if (_isChanging) return;
    }
    Set(secs, useCustomColor, color1, color2);
}

void UiTimer::Set(float secs, bool useCustomColor, std::string_view color1, std::string_view color2) {
    _curr = _targ = secs;
    Print(useCustomColor, color1, color2);
}

void UiTimer::Update() {
    if (!_isChanging) return;
    const double now = GetScene().Host().Time();
    if (now < _nextChangeTime) return;
    // Counted from now, not from the previous due time, so a long frame is not made up for with
    // extra steps.
    _nextChangeTime = now + DELAY;
    if (_stepsLeft <= 0) {
        // Taking _targ itself drops the rounding error of the repeated additions and picks up a
        // target lowered meanwhile.
        _curr = _targ;
        _isChanging = false;
    } else {
        --_stepsLeft;
        _curr += _step;
    }
    Print(false, {}, {});
}

void UiTimer::Print(bool useCustomColor, std::string_view color1, std::string_view color2) {
    // The two buffers keep their storage from print to print, so a running timer allocates
    // nothing once warm.
    std::string& time = _printTime;
    switch (_timerMode) {
        case ETimerMode::Dynamic:
            // Exactly 3600 already takes the form with hours.
            if (_curr >= kSecsInHour) shell::StrHelper::StrTimeHMSTo(time, _curr);
            else shell::StrHelper::StrTimeMSTo(time, _curr);
            break;
        case ETimerMode::Full: shell::StrHelper::StrTimeHMSTo(time, _curr); break;
        case ETimerMode::HoursMins: time = shell::StrHelper::StrTimeHM(_curr); break;
        case ETimerMode::MisSecs: shell::StrHelper::StrTimeMSTo(time, _curr); break;
        default: shell::ThrowArgumentOutOfRange("_timerMode", static_cast<long long>(_timerMode));
    }
    std::string& text = _printText;
    text.clear();
    if (useCustomColor) {
        text.append("<color=").append(color1).append(">").append(_prefix).append("</color><color=").append(color2).append(">");
        text.append(time).append("</color>");
    } else {
        text.append(_prefix).append(time);
    }
    _text.Require().SetText(text);
}

}  // namespace tapcast::ui
