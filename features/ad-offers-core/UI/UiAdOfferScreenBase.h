#pragma once
// What every ad-offer screen has: a video button bound to the screen's placement, a take-free
// button for owners of the no-ads-full product, a close button that turns the offer down, the
// switch between the two takes and the no-ads-full banner. The screen only adds commands; the
// placement's reward comes through the ad offers' reward system.
//
// A take-free counts once per showing: the screen stays open until its reward is applied,
// and taps in between are ignored until the screen shows again.

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EOfferId.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiAdOfferScreenBase : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<ui::UiButton> _takeFreeButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<UiNoAdsFullBanner> _noAdsFullBanner;
    platform::scene::Ref<UiNoAdsSwitcher> _noAdsSwitcher;

    // The take-free path for an owner of the product (else the video); the banner only while
    // the product is on sale and not owned.
    void SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased);
    // Closes this screen.
    void PerformHideCmd();

    bool IsTakeFreeUsed() const { return _isTakeFreeUsed; }

protected:
    // The placement of the video and the take-free, the offer a close turns down, the
    // screen's own type.
    virtual shell::EAdId AdId() const = 0;
    virtual shell::EOfferId DeniedOfferId() const = 0;
    virtual shell::ScreenType OwnScreenType() const = 0;

    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void OnTakeFreeTap();
    void OnCloseTap();

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<AdOfferAcceptWithoutAdCmd>* _acceptWithoutAdCmd = nullptr;
    plix::PlixSignal<AdOfferDeniedEvent>* _deniedEvent = nullptr;
    bool _isTakeFreeUsed = false;
};

}  // namespace tapcast::features
