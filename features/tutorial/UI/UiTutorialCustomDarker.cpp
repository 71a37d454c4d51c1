/*
 * Init swaps the image's material for a private copy, DarkExceptRT writes the target's rectangle
 * into that copy and fits the glow, and Free swaps the original back.
 */
#include "features/tutorial/UI/UiTutorialCustomDarker.h"

#include <stdexcept>

#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::features {

using platform::scene::RectAxis;

int UiTutorialCustomDarker::ShaderTargetRect() {
    static const int id = platform::scene::Material::PropertyToId("_TargetRect");
    return id;
}

void UiTutorialCustomDarker::Init(const shell::IContextForUi& context) {
    if (!_image || !_glowRT) throw std::logic_error("UiTutorialCustomDarker: the image and the glow frame must be set before Init.");
    _screenHelper = &context.ScreenHelper();
    _original = _image->GetMaterial();
    // An image without a material gets a new one, and Free then sets it back to null.
    _copy = _original != nullptr ? _original->Copy() : std::make_shared<platform::scene::Material>();
    _image->SetMaterial(_copy);
}

void UiTutorialCustomDarker::Free() {
    // The copy marks that Init has run, so a Free before Init or a second Free does nothing.
    if (_copy == nullptr) return;
    if (platform::scene::Image* image = _image.Get()) image->SetMaterial(_original);
    _copy.reset();
    _original.reset();
}

void UiTutorialCustomDarker::DarkExceptRT(const platform::scene::RectTransform& target) {
    if (_copy == nullptr || _screenHelper == nullptr) throw std::logic_error("UiTutorialCustomDarker: DarkExceptRT before Init.");
    const platform::scene::Rect r = _screenHelper->RectTransformToScreenRect(target);
    _copy->SetVector(ShaderTargetRect(), {r.x, r.y, r.width, r.height});
    platform::scene::RectTransform& glow = _glowRT.Require();
    // With the pivot shared, the same position means the same point in both rectangles.
    glow.SetPivot(target.Pivot());
    glow.SetPosition(target.Position());
    // The offset counts twice, once for each side: a target 100 wide with an offset of 8 gets a
    // glow 116 wide.
    glow.SetSizeWithCurrentAnchors(RectAxis::Horizontal, target.Width() + 2 * _glowOffset.x);
    glow.SetSizeWithCurrentAnchors(RectAxis::Vertical, target.Height() + 2 * _glowOffset.y);
    Owner().SetActive(true);
}

}  // namespace tapcast::features
