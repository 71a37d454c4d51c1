/*
 * Copies graphic and image properties between a state record and its target, in both directions.
 * Each derived record runs its base first and then adds its own fields, so a typed image goes
 * through enabled flag, material, colour and hit target, then the sprite part, then the type.
 */
#include "ui/states/StateImageElements.h"

#include "ui/states/UiExtension.h"

namespace tapcast::ui {

namespace {

// Sprite, preserve aspect and fill centre: the part StateImage and StateImageSprite share.
template <class TInfo>
void ApplySprite(const TInfo& info, platform::scene::Image& target) {
    target.SetSprite(info._sprite);
    target.SetPreserveAspect(info._preserveAspect);
    target.SetFillCenter(info._fillCenter);
}

// A template because the two records that use it declare these fields separately, with no common
// base that holds them. A field added here belongs in ApplySprite too.
template <class TInfo>
void TakeSprite(TInfo& info, const platform::scene::Image& target) {
    info._sprite = target.Sprite();
    info._preserveAspect = target.PreserveAspect();
    info._fillCenter = target.FillCenter();
}

}  // namespace

void StateGraphicInfoColor::Apply(platform::scene::Graphic& target) const { UiExtension::TrySetPreparedColor(&target, _color); }

void StateImageInfo::Apply(platform::scene::Image& target) const {
    StateGraphicInfoBase::Apply(target);
    ApplySprite(*this, target);
}

void StateImageInfo::Take(platform::scene::Image& target) {
    StateGraphicInfoBase::Take(target);
    TakeSprite(*this, target);
}

void StateTypedImageInfo::Apply(platform::scene::Image& target) const {
    StateImageInfo::Apply(target);
    target.SetType(_type);
}

void StateTypedImageInfo::Take(platform::scene::Image& target) {
    StateImageInfo::Take(target);
    _type = target.Type();
}

// No base call here: enabled flag, material, colour and hit target of the image stay as they are.
void StateImageSpriteInfo::Apply(platform::scene::Image& target) const { ApplySprite(*this, target); }

void StateImageSpriteInfo::Take(platform::scene::Image& target) { TakeSprite(*this, target); }

}  // namespace tapcast::ui
