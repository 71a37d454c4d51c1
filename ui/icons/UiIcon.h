#pragma once
// A side icon of the main screen, known to its feature by its EIconId: a tap adds an
// IconTappedEvent with that id. It pops in on Show, shrinks out on StartHiding and ends
// inactive; pressing shrinks it a little, Shake wiggles it. Columns (UiIconsPanelBase) move
// it by RtMain and stack it by SizeY. Init once from the owning panel, Free before the UI
// goes; feature icons override Init and call this one first.

#include "framework/signals/PlixSignal.h"
#include "game/shell/types/EIconId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/UiEvent.h"
#include "ui/icons/EIconState.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIconAnim.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiIcon : public platform::scene::Component {
public:
    static constexpr bool kRequiresRectTransform = true;

    // Scene fields.
    platform::scene::Ref<UiButton> _button;
    platform::scene::Ref<platform::scene::RectTransform> _rtMain;
    UiIconAnim _anim;

    UiIcon() = default;
    UiIcon(const UiIcon&) = delete;
    UiIcon& operator=(const UiIcon&) = delete;

    // Takes the tap pool, initialises the button, keeps `id`, and binds pointer down and up
    // to the press animation and the click to the tap.
    virtual void Init(const shell::IContextForUi& context, shell::EIconId id);
    // Unbinds what Init bound and ends every animation (a running hide ends hidden).
    virtual void Free();

    void Show();
    void StartHiding();
    // Both: hidden and inactive at once, without animation.
    void SetHidden();
    void HideImmediately();
    void Shake();

    shell::EIconId Id() const { return _id; }
    EIconState State() const { return _state; }
    platform::scene::RectTransform& RtMain() const { return _rtMain.Require(); }
    float SizeY() const { return RtMain().Height(); }
    const UiIconAnim& Anim() const { return _anim; }

protected:
    void OnDestroy() override;

private:
    void OnTap();
    void Unbind();

    plix::PlixSignal<IconTappedEvent>* _iconTappedEvent = nullptr;
    shell::EIconId _id = shell::EIconId::Gift;
    EIconState _state = EIconState::Hidden;

    using ListenerId = platform::scene::UiEvent<>::ListenerId;
    ListenerId _downListener = 0;
    ListenerId _upListener = 0;
    ListenerId _clickListener = 0;
};

}  // namespace tapcast::ui
