#pragma once
// The golden bubble screen: the chosen reward shown in the container of its display id (its
// amount, and for a supply the description), taken for a rewarded video or an ad skip ticket,
// or without either by an owner of the no-ads-full product; the close button turns it down.
// The screen only adds commands: the cycle pays the reward.

#include <string>
#include <string_view>
#include <vector>

#include "features/ad-offers-core/UI/UiAdOfferScreenBase.h"
#include "features/rewards/Services/RewardsService.h"
#include "game/shell/types/ERewardDisplayId.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

class UiMoneyBubbleGoldScreen final : public UiAdOfferScreenBase {
public:
    struct RewardTypeToObjectMap {
        shell::ERewardDisplayId RewardType = shell::ERewardDisplayId::Money;
        platform::scene::Ref<platform::scene::SceneObject> RewardContainer;
        platform::scene::Ref<platform::scene::Label> RewardText;
        platform::scene::Ref<platform::scene::Label> RewardTextDesc;  // may be absent
    };

    // Scene fields.
    std::vector<RewardTypeToObjectMap> _rewardTypeToObjectMapping;
    // One argument: the amount's number text.
    std::string _textFormat = "{0}";

    // Activates the container of the display's id with its amount and `description` (where
    // it has a description label), and deactivates every other.
    void SetDisplayData(const RewardsService::DisplayData& displayData, std::string_view description);

protected:
    shell::EAdId AdId() const override { return shell::EAdId::AdGoldenBubble; }
    shell::EOfferId DeniedOfferId() const override { return shell::EOfferId::AdMoneyBubbleGold; }
    shell::ScreenType OwnScreenType() const override { return shell::ScreenType::Of<UiMoneyBubbleGoldScreen>(); }
};

}  // namespace tapcast::features
