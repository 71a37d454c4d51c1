#pragma once
// A one-dimensional scroll position controller with no scene behind it. It follows a
// dragging finger, rubber-bands beyond the ends of its range, glides on after release with
// an out-expo ease whose first frame matches the finger's last one, overshoots a little when
// a glide passes an end, springs back, and animates scrolls asked for by code.
//
// The caller owns the content position and hands it in every frame; the engine answers
// where the content should be this frame. Time comes from the game's frame clock, which
// must outlive the engine.

#include <cstdint>

#include "ui/scroll/IFrameTime.h"

namespace tapcast::ui {

class ScrollEngine {
public:
    enum class EState : std::int32_t {
        Idle = 0,
        Drag = 1,
        InertAfterDragInSpringArea = 2,
        InertAfterDrag = 3,
        InertSpringSlowdown = 4,
        InertSpringBack = 5,
        ManualTarget = 6,
    };

    // Tuned per view in the scene.
    struct Config {
        bool IsInversed = false;               // drag moves the content against the finger
        float DragSensitivity = 1;             // content units per pointer unit
        float InertiaAfterDragDuration = 1;    // seconds of the glide after release
        float InertiaAfterDragDistanceK = 1;   // multiplier of the glide distance
        float SpringDeltaMax = 200;            // rubber-band limit and largest overshoot
        float SpringAfterDragDuration = 0.3f;  // return from beyond an end after release
        float SpringSlowdownDuration = 0.05f;  // overshoot when a glide hits an end
        float SpringBackDuration = 0.3f;       // spring back after an overshoot
    };

    // One eased move from StartPos to EndPos.
    struct Inertia {
        enum class EType : std::int32_t { OutExpo = 0, InOutSin = 1 };
        EType Type = EType::OutExpo;
        double StartTime = 0;  // seconds on the frame clock
        float Duration = 0;
        float StartPos = 0;
        float EndPos = 0;
    };

    // A reversed range collapses to its middle; the rubber-band area is taken from the
    // range as given.
    ScrollEngine(const Config& config, float minPos, float maxPos, const IFrameTime& time);

    void StartDrag(float touchPos, float contentPos);
    // Where the content goes this frame.
    float UpdateAndGetContentPos(bool isTouching, float touchPos, float contentPos);
    // An animated scroll (1 s, out-expo) to the target clamped to the range.
    void StartManualScrollToPos(float contentPos, float targetContentPos);
    // Jumps: the position clamped to the range. SetPos also stops any motion.
    float SetPos(float newPos);
    float MoveInstant(float targetPos) const;
    void SetToIdle() { _state = EState::Idle; }

    float MinPos() const { return _minPos; }
    float MaxPos() const { return _maxPos; }
    bool IsPosInSpringArea(float pos) const { return pos < _minPos || pos > _maxPos; }
    EState State() const { return _state; }
    const Inertia& CurrentInertia() const { return _inertia; }

private:
    struct InertiaStep {
        float progress;
        float pos;
        float delta;
    };

    float ClampToRange(float pos) const;
    // The end nearer to a position beyond the range.
    float EdgeOf(float pos) const { return pos < _minPos ? _minPos : _maxPos; }
    float MoveByDragging(float touchPos, float contentPos);
    void BuildInertiaAfterDrag(float contentPos);
    void StartInertia(Inertia::EType type, float from, float to, float duration);
    InertiaStep TakeInertiaStep(float contentPos) const;

    const IFrameTime* _time;

    bool _isInversed;
    float _dragSensitivity;
    float _inertiaAfterDragDuration;
    float _inertiaAfterDragDistanceK;
    float _springDeltaMax;
    float _springAfterDragDuration;
    float _springSlowdownDuration;
    float _springBackDuration;

    float _minPos;
    float _maxPos;
    float _springMinPos;
    float _springMaxPos;

    EState _state = EState::Idle;
    float _contentStartPos = 0;
    float _contentLastFramePos = 0;
    float _touchStartPos = 0;
    Inertia _inertia;
};

}  // namespace tapcast::ui
