#pragma once
// An image: a sprite by id drawn in its rectangle, simple, sliced, tiled or filled.

#include <string>

#include "platform/scene/Graphic.h"

namespace tapcast::platform::scene {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Cloneable<Image, Graphic> {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string spriteId) { sprite_ = std::move(spriteId); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }

    // The rectangle takes the sprite's native size (the scene's sprite sizes); nothing for
    // a sprite of unknown size.
    void SetNativeSize();

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace tapcast::platform::scene
