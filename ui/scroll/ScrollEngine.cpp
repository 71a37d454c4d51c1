/*
 * Turns touch and clock readings into one content position per call through a state machine. A
 * release leads from Drag either back to the edge or into a glide, which ends in Idle or, on
 * leaving the range, goes through slowdown and spring back. The timed states share one inertia
 * record and compute progress from its start time, so frame length does not change a move's
 * course.
 */
#include "ui/scroll/ScrollEngine.h"

#include <algorithm>
#include <cmath>

#include "ui/scroll/EaseHelper.h"

namespace tapcast::ui {

namespace {

// The manual scroll's fixed length.
constexpr float kManualScrollDuration = 1.0f;

}  // namespace

ScrollEngine::ScrollEngine(const Config& config, float minPos, float maxPos, const IFrameTime& time)
    : _time(&time),
      _isInversed(config.IsInversed),
      _dragSensitivity(config.DragSensitivity),
      _inertiaAfterDragDuration(config.InertiaAfterDragDuration),
      _inertiaAfterDragDistanceK(config.InertiaAfterDragDistanceK),
      _springDeltaMax(config.SpringDeltaMax),
      _springAfterDragDuration(config.SpringAfterDragDuration),
      _springSlowdownDuration(config.SpringSlowdownDuration),
      _springBackDuration(config.SpringBackDuration),
      _minPos(minPos),
      _maxPos(maxPos),
      _springMinPos(minPos - config.SpringDeltaMax),
      _springMaxPos(maxPos + config.SpringDeltaMax) {
    // With min 100 and max 40 both ends become 70, so the clamp in ClampToRange never gets a low
    // bound above its high one.
    if (maxPos < minPos) _minPos = _maxPos = (minPos + maxPos) / 2;
}

void ScrollEngine::StartDrag(float touchPos, float contentPos) {
    _contentLastFramePos = _contentStartPos = contentPos;
    _touchStartPos = touchPos;
    _state = EState::Drag;
}

float ScrollEngine::UpdateAndGetContentPos(bool isTouching, float touchPos, float contentPos) {
    switch (_state) {
        case EState::Idle:
            return contentPos;

        case EState::Drag:
            if (isTouching) return MoveByDragging(touchPos, contentPos);
            if (IsPosInSpringArea(contentPos)) {
                _state = EState::InertAfterDragInSpringArea;
                StartInertia(Inertia::EType::OutExpo, contentPos, EdgeOf(contentPos), _springAfterDragDuration);
            } else {
                _state = EState::InertAfterDrag;
                BuildInertiaAfterDrag(contentPos);
            }
            return contentPos;

        case EState::InertAfterDrag: {
            const InertiaStep step = TakeInertiaStep(contentPos);
            // Tested before progress, so a glide whose last step lands outside the range still
            // springs back instead of going idle.
            if (IsPosInSpringArea(step.pos)) {
                // Carry the glide's last frame past the end, bounded by the spring limit.
                const float overshoot = std::clamp(step.delta, -_springDeltaMax, _springDeltaMax);
                _state = EState::InertSpringSlowdown;
                // With the range ending at 100, a step of 40 that lands on 130 aims the slowdown
                // at 140.
                StartInertia(Inertia::EType::OutExpo, step.pos, EdgeOf(step.pos) + overshoot, _springSlowdownDuration);
                return step.pos;
            }
            if (step.progress >= 1) {
                _state = EState::Idle;
                return _inertia.EndPos;
            }
            return step.pos;
        }

        case EState::InertSpringSlowdown: {
            const InertiaStep step = TakeInertiaStep(contentPos);
            if (step.progress >= 1) {
                _state = EState::InertSpringBack;
                // Starts from the slowdown's last position, just short of its target, so the
                // spring back begins without a jump.
                StartInertia(Inertia::EType::InOutSin, step.pos, EdgeOf(step.pos), _springBackDuration);
            }
            return step.pos;
        }

        case EState::InertAfterDragInSpringArea:
        case EState::InertSpringBack:
        case EState::ManualTarget: {
            const InertiaStep step = TakeInertiaStep(contentPos);
            if (step.progress >= 1) {
                // Out-expo stops short of its end: land on it exactly.
                _state = EState::Idle;
                return _inertia.EndPos;
            }
            return step.pos;
        }
    }
    return contentPos;
}

void ScrollEngine::StartManualScrollToPos(float contentPos, float targetContentPos) {
    // Works from any state: the shared record is overwritten, and a running move or drag is
    // dropped.
    StartInertia(Inertia::EType::OutExpo, contentPos, ClampToRange(targetContentPos), kManualScrollDuration);
    _state = EState::ManualTarget;
}

// The engine stores no current position, so the caller must apply the result. Following the finger
// again needs a new StartDrag.
float ScrollEngine::SetPos(float newPos) {
    _state = EState::Idle;
    return ClampToRange(newPos);
}

float ScrollEngine::MoveInstant(float targetPos) const { return ClampToRange(targetPos); }

float ScrollEngine::ClampToRange(float pos) const { return std::clamp(pos, _minPos, _maxPos); }

float ScrollEngine::MoveByDragging(float touchPos, float contentPos) {
    _contentLastFramePos = contentPos;
    const float touchShift = _isInversed ? _touchStartPos - touchPos : touchPos - _touchStartPos;
    // Measured from the drag's start, so the banded position is not fed back in and the finger
    // retraces the same path.
    const float pos = _contentStartPos + touchShift * _dragSensitivity;
    if (IsPosInSpringArea(pos)) {
        // The overshoot grows ever more slowly and never reaches the spring limit.
        const float edge = EdgeOf(pos);
        const float beyond = std::abs(pos - edge);
        // With a limit of 200, a pull of 50 beyond the edge shows as 200 * 50 / 250 = 40, and 200
        // shows as 100.
        const float band = _springDeltaMax * beyond / (_springDeltaMax + beyond);
        return pos < _minPos ? edge - band : edge + band;
    }
    return std::clamp(pos, _springMinPos, _springMaxPos);
}

// A last step of 10 in a 0.1 s frame, with a duration of 1 s, covers half the glide, so the
// distance is 20 before the multiplier. The end is left unclamped: the update catches the glide
// when it leaves the range.
void ScrollEngine::BuildInertiaAfterDrag(float contentPos) {
    const float step = contentPos - _contentLastFramePos;
    const float frame = static_cast<float>(_time->LastFrameDuration());
    const float distance = EaseHelper::GetOutExpoDistance(_inertiaAfterDragDuration, frame, step);
    StartInertia(Inertia::EType::OutExpo, contentPos, contentPos + distance * _inertiaAfterDragDistanceK,
                 _inertiaAfterDragDuration);
}

void ScrollEngine::StartInertia(Inertia::EType type, float from, float to, float duration) {
    _inertia = Inertia{type, _time->Now(), duration, from, to};
}

// The delta is taken from the position the caller handed in, so it is this frame's movement, which
// the glide reuses as its overshoot. Times are subtracted as doubles before narrowing, which keeps
// short moves precise late in a long session.
ScrollEngine::InertiaStep ScrollEngine::TakeInertiaStep(float contentPos) const {
    // A move of no length (a scene value of 0) is over at once instead of dividing by zero.
    const float progress = _inertia.Duration > 0
                               ? std::clamp(static_cast<float>((_time->Now() - _inertia.StartTime) / _inertia.Duration),
                                            0.0f, 1.0f)
                               : 1.0f;
    const float pos = _inertia.Type == Inertia::EType::OutExpo
                          ? EaseHelper::OutExpo(progress, _inertia.StartPos, _inertia.EndPos)
                          : EaseHelper::InOutSin(progress, _inertia.StartPos, _inertia.EndPos);
    return {progress, pos, pos - contentPos};
}

}  // namespace tapcast::ui
