#pragma once
// The no-ads-full product's screen, opened by the banners of the ad-offer screens. So far it
// shows the offer and its close button; the prices and the period timer come with the
// product's offer.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiNoAdsFullScreen final : public ui::UiScreenBase {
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
