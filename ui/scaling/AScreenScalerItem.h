#pragma once
// One thing in the scene that follows the aspect ratio of the game column: a camera, a
// position or a size tuned for two reference screens and interpolated between them.

#include "platform/scene/Component.h"
#include "platform/scene/Vectors.h"

namespace tapcast::ui {

class AScreenScalerItem : public platform::scene::Component {
public:
    static constexpr platform::scene::Vector2 kDefaultScreenA{1080, 1920};
    static constexpr platform::scene::Vector2 kDefaultScreenB{1080, 2400};

    // `ratio` is the column's width / height; the offsets are the safe-area insets in canvas
    // units.
    virtual void Scale(float ratio, float canvasSafeOffsetTop, float canvasSetOffsetBot) = 0;

    platform::scene::Vector2 ScreenA() const { return _screenA; }
    platform::scene::Vector2 ScreenB() const { return _screenB; }
    void SetScreens(platform::scene::Vector2 screenA, platform::scene::Vector2 screenB);

    // 0 at screen A's aspect, 1 at screen B's, linear between and held outside. Equal
    // reference aspects give 0 (screen A's values).
    static float InterpolationFactor(float ratio, platform::scene::Vector2 screenA, platform::scene::Vector2 screenB);
    float InterpolationFactor(float ratio) const { return InterpolationFactor(ratio, _screenA, _screenB); }
    static float Lerp(float a, float b, float t) { return a + t * (b - a); }

protected:
    AScreenScalerItem() = default;
    AScreenScalerItem(const AScreenScalerItem&) = default;

private:
    platform::scene::Vector2 _screenA = kDefaultScreenA;
    platform::scene::Vector2 _screenB = kDefaultScreenB;
};

}  // namespace tapcast::ui
