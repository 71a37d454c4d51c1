#pragma once
// The last-chance screen, brought up after a timed-out offer's last show. So far it shows its
// text and its close button; the buy button for the offer's product comes with the offer
// screens.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiDonateOfferLastChanceScreen final : public ui::UiScreenBase {
public:
    // Scene field.
    platform::scene::Ref<ui::UiButton> _closeButton;

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

}  // namespace tapcast::features
