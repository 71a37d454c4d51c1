#pragma once
// The golden bubble screen: the chosen reward shown in the container of its display id (its
// amount, and for a supply the description), taken for a rewarded video or an ad skip ticket,
// or without either by an owner of the no-ads-full product; the close button turns it down.
// The screen only adds commands: the cycle pays the reward.

#include <string>
#include <string_view>
#include <vector>

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/types/ERewardDisplayId.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiMoneyBubbleGoldScreen final : public ui::UiScreenBase {
public:
    struct RewardTypeToObjectMap {
        shell::ERewardDisplayId RewardType = shell::ERewardDisplayId::Money;
        platform::scene::Ref<platform::scene::SceneObject> RewardContainer;
        platform::scene::Ref<platform::scene::Label> RewardText;
        platform::scene::Ref<platform::scene::Label> RewardTextDesc;  // may be absent
    };

    // Scene fields.
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<ui::UiButton> _takeFreeButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    // Shown only while the no-ads-full product is on sale and not owned.
    platform::scene::Ref<platform::scene::SceneObject> _noAdsFullBanner;
    std::vector<RewardTypeToObjectMap> _rewardTypeToObjectMapping;
    platform::scene::Ref<UiNoAdsSwitcher> _noAdsSwitcher;
    // One argument: the amount's number text.
    std::string _textFormat = "{0}";

    // Activates the container of the display's id with its amount and `description` (where
    // it has a description label), and deactivates every other.
    void SetDisplayData(const RewardsService::DisplayData& displayData, std::string_view description);
    void SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased);
    void PerformHideCmd();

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
