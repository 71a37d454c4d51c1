#pragma once
// The starter pack's screen: the offer's reward lines ("x" and the amount, enlarged), its
// discount, its buy button and its countdown. It passes its show and hide on to the buy
// button, so a price missing at a show is asked again and a spinner stops at a hide.

#include <span>
#include <vector>

#include "features/donate-offer-starterpack/UI/UiStarterPackRewardView.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/donate/UI/UiDonateButton.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class RewardsDisplaysAsset;

class UiDonateOfferStarterPackScreen final : public ui::UiScreenBase {
public:
    static constexpr const char* kTimerPrefixKey = "ends_in_time";

    // Scene fields.
    std::vector<platform::scene::Ref<UiStarterPackRewardView>> _rewardViews;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;
    platform::scene::Ref<UiDonateButton> _donateButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<ui::UiTimer> _timer;

    // The offer the screen was last filled with.
    DonateOfferDesc Desc;

    void Set(const DonateOfferDesc& desc, float discount, std::span<const RewardsService::DisplayData> displays);
    void SetTimer(float secs);

    // A line's amount: "x<size=135%>3</size>".
    static std::string CountText(float amount);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    const RewardsDisplaysAsset* _resourcesAsset = nullptr;
};

}  // namespace tapcast::features
