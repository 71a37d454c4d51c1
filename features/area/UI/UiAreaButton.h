#pragma once
// The area button of the top panel: its filler shows the area progress, it pulses at each
// quarter and while relocation is available (UiAreaButtonAnim), and a tap opens the area screen.

#include "features/area/UI/UiAreaButtonAnim.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiAreaButton final : public platform::scene::Component, public ui::IUiPanelWidget {
public:
    // Scene fields.
    UiAreaButtonAnim _anim;
    platform::scene::Ref<platform::scene::Image> _filler;
    platform::scene::Ref<ui::UiButton> _button;

    void Init(const shell::IContextForUi& context) override;
    void Free() override;

    void SetProgress(float progress);
    // The milestone pulses with the progress as a whole percentage ("25 %").
    void PlayMilestoneAnim();
    void SetIdleState() { _anim.SetIdle(); }
    void SetRelocAvailableState(bool isSoundAllowed) { _anim.SetRelocAvailable(isSoundAllowed); }

    float Progress() const { return _progress; }
    const UiAreaButtonAnim& Anim() const { return _anim; }

protected:
    void OnDestroy() override;

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
    float _progress = 0;
};

}  // namespace tapcast::features
