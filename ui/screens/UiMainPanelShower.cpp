/*
 * Animates a panel in and out, with the panel type choosing the movement and its distances. Show
 * and Hide each drop the running tween, build a new one and pass it to Start, which keeps it as
 * the only current tween and finishes it at once when no animation is wanted. The canvases are
 * switched on before a show begins and off only when a hide completes.
 */
#include "ui/screens/UiMainPanelShower.h"

#include <stdexcept>
#include <utility>

#include "game/shell/types/ArgumentOutOfRange.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

using platform::Ease;
using platform::Tween;
using platform::TweenEngine;
using platform::scene::Vector2;
using platform::scene::Vector3;

void UiMainPanelShower::Show(bool withAnim) {
    _shower.SetShown(true);
    KillTween();
    TweenEngine& engine = TweenEngine::Require();
    Start(BuildShow(engine), withAnim, false);
}

// The canvases stay on here so that the panel remains visible while it leaves.
void UiMainPanelShower::Hide(bool withAnim) {
    KillTween();
    TweenEngine& engine = TweenEngine::Require();
    Start(BuildHide(engine), withAnim, true);
}

// Looked up on first use and kept; an object without a rect transform throws.
platform::scene::RectTransform& UiMainPanelShower::RT() {
    if (!_fieldRt) {
        platform::scene::RectTransform* rt = GetRectTransform();
        if (rt == nullptr) throw std::logic_error("UiMainPanelShower needs a rect transform on its object.");
        _fieldRt = rt;
    }
    return *_fieldRt;
}

// The completion callback holds this object, so the tween must not outlive it.
void UiMainPanelShower::OnDestroy() { KillTween(); }

// Top and bottom panels take three equal steps: move to the origin while stretching, squash, then
// settle. The last step also brings the z scale back to 1 after the steps that set it to 0.
Tween UiMainPanelShower::BuildShow(TweenEngine& engine) {
    switch (_type) {
        case EAnimType::TopPanel:
        case EAnimType::BotPanel: {
            platform::scene::RectTransform& rt = RT();
            return engine.NewSequence()
                .Append(engine.To(platform::AnchoredPositionOf(rt), Vector2{0, 0}, kSquashStep))
                .Join(engine.To(platform::LocalScaleOf(rt), Vector3{0.95f, 1.05f, 1}, kSquashStep))
                .Append(engine.To(platform::LocalScaleOf(rt), Vector3{1.05f, 0.95f, 0}, kSquashStep))
                .Append(engine.To(platform::LocalScaleOf(rt), Vector3{1, 1, 1}, kSquashStep));
        }
        case EAnimType::RightOffersPanel: return Slide(engine, -10, true);
        case EAnimType::LeftOffersPanel: return Slide(engine, 10, true);
        case EAnimType::TasksPanel: return Slide(engine, 22, true);
        case EAnimType::SuppliesPanel: return Slide(engine, 10, true);
    }
    // Reached only when the type holds a value outside the enumerators.
    ThrowBadType();
}

// The targets match the panel's side: the top panel leaves upwards to 390, the bottom one down to
// -210, and the sliding ones along x.
Tween UiMainPanelShower::BuildHide(TweenEngine& engine) {
    switch (_type) {
        case EAnimType::TopPanel: return BuildSquashHide(engine, 390);
        case EAnimType::BotPanel: return BuildSquashHide(engine, -210);
        case EAnimType::RightOffersPanel: return Slide(engine, 170, false);
        case EAnimType::LeftOffersPanel: return Slide(engine, -170, false);
        case EAnimType::TasksPanel: return Slide(engine, -890, false);
        case EAnimType::SuppliesPanel: return Slide(engine, -170, false);
    }
    ThrowBadType();
}

// The move is joined to the last step, so the panel squashes and stretches in place before it
// leaves.
Tween UiMainPanelShower::BuildSquashHide(TweenEngine& engine, float y) {
    platform::scene::RectTransform& rt = RT();
    return engine.NewSequence()
        .Append(engine.To(platform::LocalScaleOf(rt), Vector3{1.05f, 0.95f, 0}, kSquashStep))
        .Append(engine.To(platform::LocalScaleOf(rt), Vector3{0.95f, 1.05f, 0}, kSquashStep))
        .Append(engine.To(platform::LocalScaleOf(rt), Vector3{0.95f, 0.95f, 0}, kSquashStep))
        .Join(engine.To(platform::AnchoredPositionOf(rt), Vector2{0, y}, kSquashStep));
}

// Only x is animated. OutBack runs slightly past the target and returns; InBack draws back a
// little before leaving.
Tween UiMainPanelShower::Slide(TweenEngine& engine, float x, bool in) {
    return engine.To(platform::AnchoredPositionOf(RT()).Axis(0), x, kSlideTime).SetEase(in ? Ease::OutBack : Ease::InBack);
}

void UiMainPanelShower::ThrowBadType() const { shell::ThrowArgumentOutOfRange("_type", static_cast<long long>(_type)); }

void UiMainPanelShower::KillTween() {
    if (_tween.IsActive()) _tween.Kill(false);
    _tween = {};
}

// The callback is attached before Complete is called, so an unanimated hide also ends by switching
// the canvases off.
void UiMainPanelShower::Start(Tween tween, bool withAnim, bool hideAtEnd) {
    _tween = tween;
    tween.OnComplete([this, hideAtEnd] {
        _tween = {};
        if (hideAtEnd) _shower.SetShown(false);
    });
    if (!withAnim) tween.Complete();
}

}  // namespace tapcast::ui
