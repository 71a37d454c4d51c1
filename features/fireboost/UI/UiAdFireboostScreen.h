#pragma once
// The fireboost offer: its multiplier and seconds, a video button and, for the free first
// showing and for owners of the no-ads-full product, a take-free button. Either way the
// fireboost comes through the ad offers' reward of the placement; the screen only adds
// commands.

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiAdFireboostScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<platform::LocalizedTextComponent> _textLocalize;  // variables "MULT" and "SECS"
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<ui::UiButton> _takeFreeButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    // Shown only while the no-ads-full product is on sale and not owned.
    platform::scene::Ref<platform::scene::SceneObject> _noAdsFullBanner;
    platform::scene::Ref<UiNoAdsSwitcher> _noAdsSwitcher;

    void SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased);
    // Both with no decimals.
    void SetReward(float mult, float duration);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<AdOfferAcceptWithoutAdCmd>* _acceptWithoutAdCmd = nullptr;
    plix::PlixSignal<AdOfferDeniedEvent>* _deniedEvent = nullptr;
};

}  // namespace tapcast::features
