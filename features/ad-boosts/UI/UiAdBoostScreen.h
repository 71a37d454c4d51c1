#pragma once
// The offer screen of an ad boost: the offer text (the multiplier and the boost's time in
// hours from an hour on, else in minutes), the video button bound to the boost's placement,
// the close button and the no-ads-full banner. Closing it turns nothing down and counts
// nothing; the boost's reward comes through the ad offers' reward system.

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiAdBoostScreen : public ui::UiScreenBase {
public:
    static constexpr float kSecsInHour = 3600;

    // Scene fields.
    platform::scene::Ref<platform::LocalizedTextComponent> _textLocalize;
    platform::scene::Ref<UiAdButton> _uiAdButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<UiNoAdsFullBanner> _noAdsFullBanner;

    // The banner only while the product is on sale and not owned.
    void SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased);
    // The offer text for a boost of `duration` seconds multiplying income by `mult`.
    void Set(float duration, float mult);

    virtual bool IsTapBoost() const = 0;

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void OnCloseTap();

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

class UiAdPassiveBoostScreen final : public UiAdBoostScreen {
public:
    bool IsTapBoost() const override { return false; }
};

class UiAdTapBoostScreen final : public UiAdBoostScreen {
public:
    bool IsTapBoost() const override { return true; }
};

}  // namespace tapcast::features
