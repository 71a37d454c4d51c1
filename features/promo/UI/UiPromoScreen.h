#pragma once
// The end-of-content promo: a picture, a title and a text inviting the player to follow the
// promo's link, a confirm that accepts (the link opens) and a later button that declines,
// locked for its first seconds on every showing. Either answer hides the screen.

#include "features/promo/Commands/PromoAcceptCmd.h"
#include "features/promo/Commands/PromoDeclineCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"

namespace tapcast::features {

class UiPromoScreen final : public ui::UiScreenBase {
public:
    static constexpr int kLaterLockSecs = 3;

    // Scene fields.
    platform::scene::Ref<ui::UiButton> _confirmButton;
    platform::scene::Ref<ui::UiButtonCountdownLock> _laterButton;

    void OnAcceptTap();
    void OnDeclineTap();

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    plix::PlixSignal<PromoAcceptCmd>* _promoAcceptCmd = nullptr;
    plix::PlixSignal<PromoDeclineCmd>* _promoDeclineCmd = nullptr;
    plix::PlixSignal<shell::ScreenHideCmd>* _screenHideCmd = nullptr;
};

}  // namespace tapcast::features
