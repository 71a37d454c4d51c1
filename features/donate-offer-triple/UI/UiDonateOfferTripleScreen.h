#pragma once
// The triple offer's screen: three reward tracks side by side, each sold by its own buy
// button, a fourth button that buys all three, the offer's discount, a two-coloured
// countdown, falling icons behind it while it shows and its appear animation. After a
// purchase the bought track's icons (all three tracks' for the buy-all product) fly from
// their places to the head-up display.
//
// A track whose item count differs from its places shows the items it has in its first
// places and hides the rest: a place never keeps an earlier offer's reward.

#include <optional>
#include <string>
#include <vector>

#include "features/donate-offer-triple/UI/UiDonateOfferTripleItem.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/donate/UI/UiDonateButton.h"
#include "features/rewards/Services/SimpleRewardItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/types/EDonateId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Object.h"
#include "ui/effects/FallingIconsManager.h"
#include "ui/flying/FlyingRewardItem.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class RewardsIconAsset;

class UiDonateOfferTripleScreen final : public ui::UiScreenBase {
public:
    static constexpr const char* kTimerPrefixKey = "donate_offer_timer_prefix";
    static constexpr const char* kBuyAllPrefixKey = "donate_offer_buy_all";
    static constexpr const char* kAnimState = "triple_offer_screen_anim";
    static constexpr const char* kIdleState = "triple_offer_screen_idle";
    static constexpr const char* kPrefixColor = "#000000";
    static constexpr const char* kTimeColor = "#EB1F26";
    static constexpr int kTracksCount = 3;

    using Places = std::vector<platform::scene::Ref<UiDonateOfferTripleItem>>;

    // Scene fields.
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<UiDonateButton> _donateButtonTrack1;
    platform::scene::Ref<UiDonateButton> _donateButtonTrack2;
    platform::scene::Ref<UiDonateButton> _donateButtonTrack3;
    platform::scene::Ref<UiDonateButton> _donateButtonAll;
    Places _track1Rewards;
    Places _track2Rewards;
    Places _track3Rewards;
    platform::scene::Ref<ui::FallingIconsManager> _fallingIconsManager;
    platform::scene::Ref<platform::scene::Animator> animator;

    // The offer the screen was last filled with.
    DonateOfferDesc Desc;

    void Set(const DonateOfferDesc& desc, shell::EDonateId buyAllId, float discount, shell::EDonateId track1Id,
             shell::EDonateId track2Id, shell::EDonateId track3Id, const std::vector<SimpleRewardItem>& track1Items,
             const std::vector<SimpleRewardItem>& track2Items, const std::vector<SimpleRewardItem>& track3Items);
    void SetTimer(float secs);

    // The places a product's purchase gives, by the ending of its name: "_A", "_B" and "_C"
    // one track's, "_All" the three tracks' in order. Any other id throws
    // std::invalid_argument. The list is the screen's own, refilled at every call.
    const std::vector<UiDonateOfferTripleItem*>& GetSelectedRewards(shell::EDonateId donateId);
    // One item per selected place that is shown, from its icon; none without an id. The list
    // is the screen's own, refilled at every call.
    const std::vector<ui::FlyingRewardItem>& GetFlyingRewardItems(std::optional<shell::EDonateId> donateId);

    // The buy-all prefix of the text table, its two-character "\n" made line breaks.
    static std::string BuyAllPrefix();
    const Places& TrackPlaces(int track) const;

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void SetRewardItems(int track, const std::vector<SimpleRewardItem>& items);
    UiDonateButton* Button(int track) const;

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    const RewardsIconAsset* _rewardsSimpleAssets = nullptr;
    std::vector<UiDonateOfferTripleItem*> _selected;
    std::vector<ui::FlyingRewardItem> _flyingItems;
};

}  // namespace tapcast::features
