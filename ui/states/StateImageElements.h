/*
 * Pairs each record type with a thin element class, so that one state can cover a whole image or
 * just one of its aspects. The records hold the values and know how to write and read them;
 * StateElement, given the target type and the record type, supplies the rest. Records that cover a
 * single aspect leave the other properties of the target alone, which lets several elements work
 * on one image without overwriting each other, as long as their aspects do not overlap.
 */
#pragma once
// State element kinds over graphics and images. Colours of images go through
// TrySetPreparedColor (StateImageColor sets the colour directly).
//   StateGraphicColor   any graphic: colour
//   StateImage          image: enabled, material, colour, hit target, sprite, preserve aspect, fill centre
//   StateTypedImage     as StateImage, then the image type
//   StateImageColor     image: colour
//   StateImageMaterial  image: material
//   StateImageSprite    image: sprite, preserve aspect, fill centre

#include <memory>
#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Image.h"
#include "platform/scene/Material.h"
#include "ui/states/StateElement.h"
#include "ui/states/StateGraphicInfoBase.h"
#include "ui/states/StateInfo.h"

namespace tapcast::ui {

// Works on the Graphic base type, so the target may also be an image; TrySetPreparedColor sorts
// that out at run time.
struct StateGraphicInfoColor : StateInfoOf<platform::scene::Graphic> {
    platform::scene::Color _color = platform::scene::Color::White();

    void Apply(platform::scene::Graphic& target) const override;
    // Reads the plain colour, whichever path Apply takes to write it.
    void Take(platform::scene::Graphic& target) override { _color = target.GetColor(); }
};

// The enabled flag, material, colour and hit target come from the base, whose Apply and Take the
// overrides must call, or those fields would silently stop following the state.
struct StateImageInfo : StateGraphicInfoBase<platform::scene::Image> {
    // Held as a string and handed to SetSprite as it is; a state that was never filled in hands
    // over an empty one.
    std::string _sprite;
    bool _preserveAspect = false;
    bool _fillCenter = true;

    void Apply(platform::scene::Image& target) const override;
    void Take(platform::scene::Image& target) override;
};

// Extends the full image record, so the type is written last, after the sprite.
struct StateTypedImageInfo : StateImageInfo {
    platform::scene::ImageType _type = platform::scene::ImageType::Simple;

    void Apply(platform::scene::Image& target) const override;
    void Take(platform::scene::Image& target) override;
};

struct StateImageColorInfo : StateInfoOf<platform::scene::Image> {
    platform::scene::Color _color = platform::scene::Color::White();

    void Apply(platform::scene::Image& target) const override { target.SetColor(_color); }
    void Take(platform::scene::Image& target) override { _color = target.GetColor(); }
};

// Touches the material only, so the colour and sprite survive a change of state.
struct StateImageMaterialInfo : StateInfoOf<platform::scene::Image> {
    // Shared ownership: the record keeps its material alive while another state is showing.
    std::shared_ptr<platform::scene::Material> _material;

    void Apply(platform::scene::Image& target) const override { target.SetMaterial(_material); }
    void Take(platform::scene::Image& target) override { _material = target.GetMaterial(); }
};

// Repeats the sprite fields of StateImageInfo instead of deriving from it, as deriving would bring
// in the enabled flag, material, colour and hit target.
struct StateImageSpriteInfo : StateInfoOf<platform::scene::Image> {
    std::string _sprite;
    bool _preserveAspect = false;
    bool _fillCenter = true;

    void Apply(platform::scene::Image& target) const override;
    void Take(platform::scene::Image& target) override;
};

// The element classes have empty bodies; what tells them apart is the record type they pass to
// StateElement.
class StateGraphicColor final
    : public platform::scene::Cloneable<StateGraphicColor, StateElement<platform::scene::Graphic, StateGraphicInfoColor>> {};
class StateImage final : public platform::scene::Cloneable<StateImage, StateElement<platform::scene::Image, StateImageInfo>> {};
class StateTypedImage final
    : public platform::scene::Cloneable<StateTypedImage, StateElement<platform::scene::Image, StateTypedImageInfo>> {};
class StateImageColor final
    : public platform::scene::Cloneable<StateImageColor, StateElement<platform::scene::Image, StateImageColorInfo>> {};
class StateImageMaterial final
    : public platform::scene::Cloneable<StateImageMaterial, StateElement<platform::scene::Image, StateImageMaterialInfo>> {};
class StateImageSprite final
    : public platform::scene::Cloneable<StateImageSprite, StateElement<platform::scene::Image, StateImageSpriteInfo>> {};

}  // namespace tapcast::ui
