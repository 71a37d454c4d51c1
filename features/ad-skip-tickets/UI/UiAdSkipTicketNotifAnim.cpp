/*
 * Plays the appear and disappear of an icon and its back as two scale sequences. Show and Hide
 * work alike: pause the other sequence, set the starting scales, build their own sequence if it is
 * not active, and restart it. Kill drops both sequences and the engine pointer, so the next call
 * builds again.
 */
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotifAnim.h"

#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

namespace {

platform::TweenValue Scale(float x, float y, float z) { return platform::TweenValue::Of({x, y, z}); }

}  // namespace

void UiAdSkipTicketNotifAnim::BuildShow() {
    platform::TweenEngine& engine = *_engine;
    const platform::TweenProperty icon = platform::LocalScaleOf(_icon.Require());
    // Only x is animated, so the back keeps the y and z of 1 that Show gives it.
    const platform::TweenProperty backX = platform::LocalScaleOf(_back.Require()).Axis(0);
    const auto step = [&](const platform::TweenProperty& p, platform::TweenValue to, int frames) {
        // FPS holds the seconds of one frame, hence the multiplication: 6 frames last 0.25 s.
        return engine.To(p, to, frames * FPS).SetEase(_ease);
    };
    // The icon's steps follow each other for 6+4+3+3+3 = 19 frames. The back's are placed by
    // absolute time, frames 12 to 17 and 17 to 21, so the whole takes 21 frames, or 0.875 s.
    _tweenShow = engine.NewSequence();
    _tweenShow.Append(step(icon, Scale(1.1f, 1, 0), 6))
        .Append(step(icon, Scale(0.8f, 0.95f, 0), 4))
        .Append(step(icon, Scale(1, 1, 0), 3))
        .Append(step(icon, Scale(0.8f, 0.95f, 0), 3))
        .Append(step(icon, Scale(1, 1, 0), 3))
        .Insert(12 * FPS, step(backX, 1.05f, 5))
        .Insert(17 * FPS, step(backX, 1.f, 4));
    // A sequence that killed itself at its end could not be restarted by the next Show.
    _tweenShow.SetAutoKill(false);
    _tweenShow.Pause();
}

void UiAdSkipTicketNotifAnim::BuildHide() {
    platform::TweenEngine& engine = *_engine;
    const platform::TweenProperty icon = platform::LocalScaleOf(_icon.Require());
    const platform::TweenProperty back = platform::LocalScaleOf(_back.Require());
    const auto step = [&](const platform::TweenProperty& p, platform::TweenValue to, int frames) {
        return engine.To(p, to, frames * FPS).SetEase(_ease);
    };
    _tweenHide = engine.NewSequence();
    // Each Join runs beside the step appended just before it. The back is gone after 2+3 = 5
    // frames, the icon after 11, and then the callback runs.
    _tweenHide.Append(step(icon, Scale(0.8f, 0.95f, 0), 2))
        .Join(step(back, Scale(0.8f, 0.95f, 0), 2))
        .Append(step(icon, Scale(1, 1, 1), 3))
        .Join(step(back, Scale(0, 0, 0), 3))
        .Append(step(icon, Scale(0.8f, 0.95f, 0), 3))
        .Append(step(icon, Scale(0, 0, 0), 3))
        .AppendCallback([this] {
            if (_cbHidden) _cbHidden();
        });
    _tweenHide.SetAutoKill(false);
    _tweenHide.Pause();
}

void UiAdSkipTicketNotifAnim::Show() {
    // Keeps the two sequences from driving the same scales, and stops an unfinished hide from
    // reaching its callback and deactivating the notifier just shown.
    if (_tweenHide.IsActive()) _tweenHide.Pause();
    _icon.Require().SetLocalScale({0, 0, 0});
    _back.Require().SetLocalScale({0, 1, 1});
    if (!_tweenShow.IsActive()) {
        _engine = &platform::TweenEngine::Require();
        BuildShow();
    }
    _tweenShow.Restart();
}

void UiAdSkipTicketNotifAnim::Hide() {
    if (_tweenShow.IsActive()) _tweenShow.Pause();
    _icon.Require().SetLocalScale({1, 1, 1});
    _back.Require().SetLocalScale({1, 1, 1});
    if (!_tweenHide.IsActive()) {
        _engine = &platform::TweenEngine::Require();
        BuildHide();
    }
    _tweenHide.Restart();
}

void UiAdSkipTicketNotifAnim::Kill() {
    // The pointer is only compared here, since its engine may already be gone; in that case the
    // handles are just reset.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) {
        _tweenShow.Kill();
        _tweenHide.Kill();
    }
    _tweenShow = {};
    _tweenHide = {};
    _engine = nullptr;
}

}  // namespace tapcast::features
