#pragma once
// The glow over the stepped bar while it changes: it fades in by a tenth every hundredth of a
// second, stays while the bar moves, and fades out by half that after. The fade is a routine of
// the bar's component; it ends once the glow has disappeared, and a hard reset (at every show
// of the screen) makes the next start run it again.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace tapcast::features {

class UIBarSlicedViewAnim {
public:
    enum class EState : int { Disappeared = 0, Appearing = 1, Appeared = 2, Disappearing = 3 };

    static constexpr float TRANSP_STEP = 0.1f;
    static constexpr float FADE_OUT_STEP = TRANSP_STEP / 2;
    static constexpr double STEP_SECS = 0.01;

    UIBarSlicedViewAnim(platform::scene::Behaviour& holder, platform::scene::Image* image) : _holder(&holder), _image(image) {}

    void Start();
    void End();
    void HardReset();

    EState State() const { return _state; }
    // The glow's alpha (spelled as the scene names it).
    float Transperency() const;
    void SetTransperency(float alpha);

private:
    platform::scene::Routine Cr();
    // One fade step; false once the glow has disappeared.
    bool Step();

    platform::scene::Ref<platform::scene::Behaviour> _holder;
    platform::scene::Ref<platform::scene::Image> _image;
    EState _state = EState::Disappeared;
};

}  // namespace tapcast::features
