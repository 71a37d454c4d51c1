/*
 * Plays the button's pulse and the list's slide from two sequences that are built once and reused.
 * The pulse restarts on each call, while the list's single sequence runs forward to show and
 * backward to hide. IsShown, the list object's active flag and its x position together describe
 * the list, so a change to one usually concerns the others.
 */
#include "features/tasks/UI/UiTasksPanelAnim.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

namespace {

void SetAnchoredX(platform::scene::RectTransform& rt, float x) {
    rt.SetAnchoredPosition({x, rt.AnchoredPosition().y});
}

}  // namespace

void UiTasksPanelAnim::PlayButtonPulse() {
    if (!_tweenPulse) {
        platform::TweenEngine& engine = platform::TweenEngine::Require();
        // Just the y scale moves: 1 to 0.9, to 1.05 and back to 1, in 1/6 + 1/6 + 1/12 = 5/12 s.
        const platform::TweenProperty scaleY = platform::LocalScaleOf(_buttonRT.Require()).Axis(1);
        _tweenPulse = engine.NewSequence();
        _tweenPulse.Append(engine.To(scaleY, kPulseDownScale, kPulseDownSecs).SetEase(_ease));
        _tweenPulse.Append(engine.To(scaleY, kPulseUpScale, kPulseUpSecs).SetEase(_ease));
        _tweenPulse.Append(engine.To(scaleY, 1.f, kPulseBackSecs).SetEase(_ease));
        _tweenPulse.SetAutoKill(false);
        _tweenPulse.Pause();
    }
    _tweenPulse.Restart();
}

void UiTasksPanelAnim::BuildListShow() {
    if (_tweenListShow) return;
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    platform::scene::RectTransform& list = _listRT.Require();
    _tweenListShow = engine.NewSequence();
    // Placing the list at its hidden x comes before the slide, which ends at x 0 after 0.25 s of
    // waiting and 0.5 s of movement.
    _tweenListShow.AppendCallback([this] {
        if (platform::scene::RectTransform* rt = _listRT.Get()) SetAnchoredX(*rt, _listHiddenPosX);
    });
    _tweenListShow.AppendInterval(kListWaitSecs);
    _tweenListShow.Append(engine.To(platform::AnchoredPositionOf(list).Axis(0), 0.f, kListSlideSecs).SetEase(_ease));
    // PlayListHide leaves IsShown set; it is cleared here, once the backward run reaches the
    // start.
    _tweenListShow.OnRewind([this] {
        IsShown = false;
        if (platform::scene::RectTransform* rt = _listRT.Get()) rt->Owner().SetActive(false);
    });
    _tweenListShow.SetAutoKill(false);
    _tweenListShow.Pause();
}

void UiTasksPanelAnim::PlayListShow() {
    BuildListShow();
    PlayButtonPulse();
    IsShown = true;
    _listRT.Require().Owner().SetActive(true);
    _tweenListShow.PlayForward();
}

void UiTasksPanelAnim::PlayListHide() {
    BuildListShow();
    _tweenListShow.PlayBackward();
}

void UiTasksPanelAnim::SetListHidden() {
    // A slide still playing would go on moving the list after it is placed below.
    if (_tweenListShow.IsPlaying()) _tweenListShow.Pause();
    IsShown = false;
    platform::scene::RectTransform& list = _listRT.Require();
    list.Owner().SetActive(false);
    SetAnchoredX(list, _listHiddenPosX);
}

void UiTasksPanelAnim::OnDestroy() {
    // The list's callbacks capture this, so the sequences must not outlive the component.
    _tweenPulse.Kill();
    _tweenListShow.Kill();
    Behaviour::OnDestroy();
}

}  // namespace tapcast::features
