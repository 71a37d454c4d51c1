#pragma once
// One picture of the falling icons rain: placed at its start, it falls past the popup at a
// steady speed while slowly turning, then hands itself back to whoever launched it. Its fall
// and turn are one-off tweens kept by handle, so a return or a clear can end them and no
// late fall ever hands the icon back a second time. A destroyed icon's tweens end by
// themselves at their next step, without calling back.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/Tween.h"

namespace tapcast::ui {

class FallingIcon final : public platform::scene::Cloneable<FallingIcon, platform::scene::Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    using ReturnToPoolCallback = std::function<void(FallingIcon&)>;

    FallingIcon() = default;
    // A copy keeps the tuning and nothing of a running fall.
    FallingIcon(const FallingIcon& other);
    FallingIcon& operator=(const FallingIcon&) = delete;

    // Shows `sprite` at `startPosition` (anchored), activates the icon and starts its fall to
    // below a popup `popupHeight` high; `returnToPoolCallback` gets the icon when it lands.
    // A fall still running is ended first.
    void Initialize(std::string sprite, platform::scene::Vector2 startPosition, float popupHeight,
                    platform::scene::Vector2 fallDurationRange, platform::scene::Vector2 rotationSpeedRange,
                    ReturnToPoolCallback returnToPoolCallback);

    // Ends the fall and the turn where they stand, without calling back.
    void StopFalling();
    bool IsFalling() const { return _fallTween.IsActive(); }

    // Drawn at the start of the last fall.
    float FallDuration() const { return _fallDuration; }
    float RotationSpeed() const { return _rotationSpeed; }
    platform::scene::Vector2 FallDurationRange() const { return _fallDurationRange; }
    platform::scene::Vector2 RotationSpeedRange() const { return _rotationSpeedRange; }

protected:
    void OnCreated() override;

private:
    void StartFalling(float popupHeight);

    platform::scene::Ref<platform::scene::RectTransform> _rectTransform;
    ReturnToPoolCallback _returnToPool;
    float _fallDuration = 0;
    float _rotationSpeed = 0;
    platform::scene::Vector2 _fallDurationRange;
    platform::scene::Vector2 _rotationSpeedRange;
    platform::Tween _fallTween;
    platform::Tween _rotationTween;
};

}  // namespace tapcast::ui
