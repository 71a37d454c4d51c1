/*
 * Keeps an ordered stack of shown icons and slides them into place whenever it changes. ShowIcon
 * and HideIcon check the icon's state, edit the stack and call UpdatePoses, which replaces the
 * whole set of slides. Init has to run before the first ShowIcon, which adds its sound to the pool
 * taken there.
 */
#include "ui/icons/UiIconsPanelBase.h"

#include <algorithm>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"
#include "ui/icons/UiIcon.h"

namespace tapcast::ui {

void UiIconsPanelBase::Init(const shell::IContextForUi& context) {
    _audioPlayCmd = &context.PlixSignals().Get<shell::AudioPlayCmd>();
}

void UiIconsPanelBase::Free() {
    KillMoveTweens();
    for (const platform::scene::Ref<UiIcon>& ref : _shownIcons)
        if (UiIcon* icon = ref.Get()) icon->SetHidden();
    _shownIcons.clear();
}

void UiIconsPanelBase::ShowIcon(UiIcon& icon, bool isOnTop) {
    // An icon still shrinking gets past this check. HideIcon took it out of the stack when the
    // shrink began, so adding it below makes no duplicate.
    if (icon.State() == EIconState::Showing) return;
    icon.Show();
    // Placed before UpdatePoses, so that the icon's slide starts from here and not from where it
    // last stood.
    icon.RtMain().SetAnchoredPosition(_appearPos);
    if (isOnTop) _shownIcons.insert(_shownIcons.begin(), platform::scene::Ref<UiIcon>(icon));
    else _shownIcons.emplace_back(icon);
    UpdatePoses();
    _audioPlayCmd->Add().SoundType = shell::ESoundType::OfferAppear;
}

void UiIconsPanelBase::HideIcon(UiIcon& icon) {
    if (icon.State() != EIconState::Showing) return;
    icon.StartHiding();
    // Removed before the restack: UpdatePoses stops the slides of all icons and starts new ones
    // only for those left, so this one shrinks without moving.
    std::erase_if(_shownIcons, [&icon](const platform::scene::Ref<UiIcon>& ref) { return ref == &icon; });
    UpdatePoses();
}

void UiIconsPanelBase::ShakeIcon(UiIcon& icon) {
    if (icon.State() == EIconState::Showing) icon.Shake();
}

bool UiIconsPanelBase::IsShown(const UiIcon& icon) const { return icon.State() == EIconState::Showing; }

std::vector<UiIcon*> UiIconsPanelBase::ShownIcons() const {
    std::vector<UiIcon*> icons;
    icons.reserve(_shownIcons.size());
    for (const platform::scene::Ref<UiIcon>& ref : _shownIcons) icons.push_back(ref.Get());
    return icons;
}

void UiIconsPanelBase::KillMoveTweens() {
    for (platform::Tween& tween : _iconsMoveTweens) tween.Kill();
    _iconsMoveTweens.clear();
}

void UiIconsPanelBase::UpdatePoses() {
    // Positions are worked out afresh for the whole stack, so slides towards the old places must
    // stop first.
    KillMoveTweens();
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    _engine = &engine;
    const float x = _startPos.x;
    float y = _startPos.y;
    for (const platform::scene::Ref<UiIcon>& ref : _shownIcons) {
        UiIcon* icon = ref.Get();
        // A destroyed icon takes up no room; the next one closes the gap.
        if (icon == nullptr) continue;
        // With _startPos.y 0, _side -1, _spaceBetween 10 and heights 100 and 60, the first centre
        // is at -50, the edge moves to -110, and the second centre is at -140. This assumes a
        // centred pivot, as y is the middle of the icon.
        const float half = icon->SizeY() * 0.5f;
        y += half * _side;
        _iconsMoveTweens.push_back(engine.To(platform::AnchoredPositionOf(icon->RtMain()), platform::scene::Vector2{x, y}, _moveDur)
                                       .SetEase(platform::Ease::InOutQuad)
                                       .SetAutoKill(false));
        y += (half + _spaceBetween) * _side;
    }
}

void UiIconsPanelBase::OnDestroy() {
    // The slides outlive their end by design; they go with the column.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) KillMoveTweens();
    Component::OnDestroy();
}

}  // namespace tapcast::ui
