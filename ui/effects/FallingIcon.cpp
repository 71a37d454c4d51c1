/*
 * Runs one fall as two linear tweens of equal length, one on the height and one on the angle.
 * Initialize ends any earlier fall and stores the new values, then StartFalling draws a duration
 * and a turn and launches both tweens. The height tween's completion calls the stored callback;
 * StopFalling kills both tweens, so a stopped fall does not reach it.
 */
#include "ui/effects/FallingIcon.h"

#include <algorithm>
#include <utility>

#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

using platform::scene::Vector2;

// The rect reference is not copied: OnCreated finds the copy's own, while a copied one would move
// the original.
FallingIcon::FallingIcon(const FallingIcon& other)
    : Cloneable(other),
      _fallDuration(other._fallDuration),
      _rotationSpeed(other._rotationSpeed),
      _fallDurationRange(other._fallDurationRange),
      _rotationSpeedRange(other._rotationSpeedRange) {}

void FallingIcon::OnCreated() { _rectTransform = GetRectTransform(); }

void FallingIcon::Initialize(std::string sprite, Vector2 startPosition, float popupHeight, Vector2 fallDurationRange,
                             Vector2 rotationSpeedRange, ReturnToPoolCallback returnToPoolCallback) {
    // Must come before the callback is replaced below, or the old fall could complete into the new
    // callback.
    StopFalling();
    if (auto* image = GetComponent<platform::scene::Image>()) image->SetSprite(std::move(sprite));
    if (auto* rect = _rectTransform.Get()) rect->SetAnchoredPosition(startPosition);
    _fallDurationRange = fallDurationRange;
    _rotationSpeedRange = rotationSpeedRange;
    _returnToPool = std::move(returnToPoolCallback);
    Owner().SetActive(true);
    StartFalling(popupHeight);
}

void FallingIcon::StartFalling(float popupHeight) {
    platform::scene::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    platform::Random& random = platform::Random::Shared();
    _fallDuration = random.Range(_fallDurationRange.x, _fallDurationRange.y);
    // Passed to Rotate as the angle for the entire fall, not as a rate: 90 over a 6 s fall from
    // angle 0 turns 15 degrees a second.
    _rotationSpeed = random.Range(_rotationSpeedRange.x, _rotationSpeedRange.y);

    // A scene range below 0 must not stop the rain: it falls at once instead.
    const double duration = std::max(0.0f, _fallDuration);
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    // The turn is made first so that it steps first: its last angle is written in the frame
    // the fall ends and hands the icon back.
    _rotationTween = engine.Rotate(platform::LocalRotationZOf(*rect), _rotationSpeed, duration)
                         .SetEase(platform::Ease::Linear);
    // Ends two icon heights below the popup's height: a popup 800 high and an icon 100 high give
    // -800 - 200 = -1000.
    const float endY = -popupHeight - 2 * rect->Height();
    _fallTween = engine.To(platform::AnchoredPositionOf(*rect).Axis(1), endY, duration)
                     .SetEase(platform::Ease::Linear)
                     .OnComplete([this] {
                         // The callback may lead back into StopFalling, which then kills this
                         // tween while it is completing.
                         if (_returnToPool) _returnToPool(*this);
                     });
}

void FallingIcon::StopFalling() {
    _fallTween.Kill();
    _rotationTween.Kill();
}

}  // namespace tapcast::ui
