/*
 * Styles the buy button for each state and animates its scale with two tweens, a squeeze and an
 * endless pulse. Both write the same scale, so the pulse has priority: starting it pauses the
 * squeeze, and pointer events are ignored while it plays. Only SetPurchaseReady and
 * SetTutorialPulsing can start the pulse; every other look stops it. The animation's Init must
 * come before these calls, because it builds the tweens.
 */
#include "features/stuffs/UI/UiStuffItemButton.h"

#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

UiStuffPurchaseButtonAnim::~UiStuffPurchaseButtonAnim() { Kill(); }

void UiStuffPurchaseButtonAnim::OnDestroy() {
    Kill();
    Component::OnDestroy();
}

void UiStuffPurchaseButtonAnim::Kill() {
    // Tweens are killed only through the engine that made them. If another engine is current, or
    // none, the handles are merely cleared.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) {
        _tweenPress.Kill();
        _tweenPulse.Kill();
    }
    _tweenPress = {};
    _tweenPulse = {};
    _engine = nullptr;
}

void UiStuffPurchaseButtonAnim::Init() {
    // A repeated Init keeps the tweens it already has, so no second pair competes for the scale.
    if (_tweenPress.IsActive()) return;
    _engine = &platform::TweenEngine::Require();
    platform::TweenEngine& engine = *_engine;
    platform::scene::Transform& t = GetTransform();
    _tweenPress = engine.To(platform::LocalScaleOf(t), platform::scene::Vector3{kPressScale, kPressScale, kPressScale},
                            kPressDuration);
    // Kept after completion, because the same tween runs forward on a press and backward on the
    // release.
    _tweenPress.SetAutoKill(false);
    _tweenPress.Pause();
    _tweenPulse = engine.NewSequence();
    // One round lasts 1/12 + 1/6 + 1/6 + 1/2, about 0.92 seconds: narrower, then wider and
    // flatter, then back to full size and a rest. It ends at scale 1, so the next round starts
    // without a jump.
    _tweenPulse
        .Append(engine.To(platform::LocalScaleOf(t), platform::scene::Vector3{0.9f, 1.f, 1.f}, 1.0 / 12)
                    .SetEase(platform::Ease::OutQuad))
        .Append(engine.To(platform::LocalScaleOf(t), platform::scene::Vector3{1.1f, 0.9f, 1.f}, 1.0 / 6)
                    .SetEase(platform::Ease::InOutQuad))
        .Append(engine.To(platform::LocalScaleOf(t), platform::scene::Vector3{1.f, 1.f, 1.f}, 1.0 / 6)
                    .SetEase(platform::Ease::InOutQuad))
        .AppendInterval(0.5);
    _tweenPulse.SetLoops(platform::kInfiniteLoops);
    _tweenPulse.SetAutoKill(false);
    _tweenPulse.Pause();
}

void UiStuffPurchaseButtonAnim::Free() {
    if (!_tweenPress.IsActive() || !_tweenPulse.IsActive()) return;
    // Only the tween in charge is rewound, as rewinding the other as well would write the shared
    // scale a second time.
    if (_tweenPulse.IsPlaying()) _tweenPulse.Rewind();
    else _tweenPress.Rewind();
}

void UiStuffPurchaseButtonAnim::StartPulse() {
    // A squeeze still running would fight the pulse over the scale.
    if (_tweenPress.IsPlaying()) _tweenPress.Pause();
    if (!_tweenPulse.IsPlaying()) _tweenPulse.Play();
}

void UiStuffPurchaseButtonAnim::StopPulse() {
    // Rewound, not paused, so the button does not freeze in a stretched shape. Most looks call
    // this with no pulse running, and then nothing happens.
    if (_tweenPulse.IsPlaying()) _tweenPulse.Rewind();
}

void UiStuffPurchaseButtonAnim::OnPointerDown() {
    if (!_tweenPulse.IsPlaying()) _tweenPress.PlayForward();
}

void UiStuffPurchaseButtonAnim::OnPointerUp() {
    if (!_tweenPulse.IsPlaying()) _tweenPress.PlayBackward();
}

void UiStuffItemButton::Init() { _anim->Init(); }

void UiStuffItemButton::Free() { _anim->Free(); }

void UiStuffItemButton::SetMaxLvlLock() {
    _text->SetText(std::string(kMaxText));
    _image->SetSprite(_greySprite);
    _anim->StopPulse();
}

void UiStuffItemButton::SetAreaLock() {
    _text->SetText(shell::LocalizationHelper::GetString("stuff_lock_area"));
    _image->SetSprite(_redSprite);
    _anim->StopPulse();
}

void UiStuffItemButton::SetNeighborsOrNarrativeLock() {
    _text->SetText(shell::LocalizationHelper::GetString("stuff_lock_stuff"));
    _image->SetSprite(_redSprite);
    _anim->StopPulse();
}

void UiStuffItemButton::SetPurchaseReady(float cost, bool isLockedByDefault, bool pulse) {
    _image->SetSprite(_greenSprite);
    SetText(cost, isLockedByDefault);
    SetTutorialPulsing(pulse);
}

void UiStuffItemButton::SetMoneyLock(float cost, bool isLockedByDefault) {
    _image->SetSprite(_greySprite);
    SetText(cost, isLockedByDefault);
    _anim->StopPulse();
}

void UiStuffItemButton::SetTutorialPulsing(bool pulse) {
    // A false value also ends a pulse begun by an earlier state.
    if (pulse) _anim->StartPulse();
    else _anim->StopPulse();
}

void UiStuffItemButton::SetText(float cost, bool isLockedByDefault) {
    shell::StrNumbExtension::StrNumbLength3To(_numberText, cost, 2);
    // A locked item gets two lines, the unlock word at size 35 above the price; other items get
    // the price alone.
    if (isLockedByDefault) {
        _priceText = shell::StrHelper::SizedInUI(shell::LocalizationHelper::GetString("stuff_unlock"), kUnlockTextSize);
        _priceText += '\n';
    } else {
        // The string is a member and the lines below append to it, so without clearing, the new
        // price would follow the old one.
        _priceText.clear();
    }
    _priceText += shell::StrHelper::MoneyIcon;
    _priceText += _numberText;
    _text->SetText(_priceText);
}

}  // namespace tapcast::features
