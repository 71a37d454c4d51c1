/*
 * Plays two prepared scale sequences on an icon and its plate, one for appearing and one for
 * leaving. The first Show or Hide builds both; after that each call pauses the opposite sequence,
 * resets the two scales to its own starting pose and restarts its own. Both sequences write the
 * same transforms, so they must not run together.
 */
#include "features/gold/UI/UiPiggyNotifAnim.h"

#include "platform/scene/Vectors.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

using platform::scene::Vector3;

void UiPiggyNotifAnim::Build() {
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    const platform::TweenProperty icon = platform::LocalScaleOf(_icon.Require());
    const platform::TweenProperty back = platform::LocalScaleOf(_back.Require());
    // Lengths are given in frames and turned into seconds: FPS holds 1/24, so 6 frames last 0.25
    // s.
    const auto to = [&](const platform::TweenProperty& p, platform::TweenValue end, int frames) {
        return engine.To(p, end, frames * FPS).SetEase(_ease);
    };

    _tweenShow = engine.NewSequence();
    _tweenShow.Append(to(icon, Vector3{1.1f, 1, 0}, 6));
    _tweenShow.Append(to(icon, Vector3{0.8f, 0.95f, 0}, 4));
    _tweenShow.Append(to(icon, Vector3{1, 1, 0}, 3));
    _tweenShow.Append(to(icon, Vector3{0.8f, 0.95f, 0}, 3));
    _tweenShow.Append(to(icon, Vector3{1, 1, 0}, 3));
    // The icon's steps take 6 + 4 + 3 + 3 + 3 = 19 frames. The plate starts at frame 12,
    // overshoots to 1.05 at frame 17 and settles at frame 21, two frames after the icon.
    _tweenShow.Insert(12 * FPS, to(back.Axis(0), 1.05f, 5));
    _tweenShow.Insert(17 * FPS, to(back.Axis(0), 1.f, 4));
    _tweenShow.SetAutoKill(false);
    _tweenShow.Pause();

    _tweenHide = engine.NewSequence();
    _tweenHide.Append(to(icon, Vector3{0.8f, 0.95f, 0}, 2));
    _tweenHide.Join(to(back, Vector3{0.8f, 0.95f, 0}, 2));
    _tweenHide.Append(to(icon, Vector3{1, 1, 1}, 3));
    _tweenHide.Join(to(back, Vector3{0, 0, 0}, 3));
    _tweenHide.Append(to(icon, Vector3{0.8f, 0.95f, 0}, 3));
    _tweenHide.Append(to(icon, Vector3{0, 0, 0}, 3));
    _tweenHide.OnComplete([this] {
        if (_cbHidden) _cbHidden();
    });
    // Kept after it completes, because Hide restarts this same sequence.
    _tweenHide.SetAutoKill(false);
    _tweenHide.Pause();
}

void UiPiggyNotifAnim::Show() {
    if (!_tweenShow) Build();
    _tweenHide.Pause();
    _icon.Require().SetLocalScale({0, 0, 0});
    _back.Require().SetLocalScale({0, 1, 1});
    _tweenShow.Restart();
}

void UiPiggyNotifAnim::Hide() {
    if (!_tweenShow) Build();
    _tweenShow.Pause();
    _icon.Require().SetLocalScale({1, 1, 1});
    _back.Require().SetLocalScale({1, 1, 1});
    _tweenHide.Restart();
}

void UiPiggyNotifAnim::OnDestroy() {
    // The hide's callback captures this object, so both sequences end before the base teardown.
    _tweenShow.Kill();
    _tweenHide.Kill();
    Behaviour::OnDestroy();
}

}  // namespace tapcast::features
