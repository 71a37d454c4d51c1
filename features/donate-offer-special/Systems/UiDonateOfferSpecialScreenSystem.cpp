/*
 * Fills the special offer screen and feeds the reward flight after a purchase. UpdateScreen turns
 * the reward into rows of type and text, adds the store price and hands it all to the screen,
 * which also remembers the offer for the timer. CollectRewardAnimationData later takes the flying
 * items back from that screen and issues them as a command. Both rely on the screen that InitImpl
 * looked up.
 */
#include "features/donate-offer-special/Systems/UiDonateOfferSpecialScreenSystem.h"

#include <string>
#include <vector>

#include "features/donate-offer-special/UI/UiDonateOfferSpecialScreen.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "modules/payments/PaymentsManager.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

using shell::EOfferId;
using shell::ESimpleRewardItemType;

ui::UiScreenBase* UiDonateOfferSpecialScreenSystem::UiScreen() const { return _uiScreen; }

shell::ScreenType UiDonateOfferSpecialScreenSystem::ScreenType() const {
    return shell::ScreenType::Of<UiDonateOfferSpecialScreen>();
}

DonateOfferDesc UiDonateOfferSpecialScreenSystem::ScreenCurrentOffer() const { return _uiScreen->Desc; }

void UiDonateOfferSpecialScreenSystem::InitImpl(shell::IContextForSystems& context) {
    ui::IScreensLookup* screens = Screens(context);
    _uiScreen = screens != nullptr ? ui::FindScreen<UiDonateOfferSpecialScreen>(*screens) : nullptr;
    // Set together with the screen: without a screen the manager stays null too, so a found screen
    // is the precondition for UpdateScreen's use of both.
    _paymentsManager = _uiScreen != nullptr ? &context.PaymentsManager() : nullptr;
}

// Read from the config at each call, not stored, so IsTargetOffer and the reward flight follow the
// flag's current value.
bool UiDonateOfferSpecialScreenSystem::IsMoneyAsSpecial() const { return _configDonates->UseSpecialOfferUIForDonateMoney; }

bool UiDonateOfferSpecialScreenSystem::IsTargetOffer(const DonateOfferDesc& desc) const {
    // With the flag off, a DonateMoney offer fails here and is left to the money offer's own
    // screen system.
    return desc.OfferId == EOfferId::DonateSpecial || (desc.OfferId == EOfferId::DonateMoney && IsMoneyAsSpecial());
}

void UiDonateOfferSpecialScreenSystem::UpdateScreen(const DonateOfferDesc& desc) {
    // Other kinds leave before their config is looked up, and the screen keeps what it showed.
    if (desc.OfferId != EOfferId::DonateMoney && desc.OfferId != EOfferId::DonateSpecial) return;
    const ConfigDonateOffer& config = _donateOffersService->GetConfig(desc);
    const std::shared_ptr<shell::RewardBase> reward = config.Reward();
    std::vector<SimpleRewardItem> items;
    if (desc.OfferId == EOfferId::DonateMoney) {
        const float money = reward ? _rewardsService->ExtractMoney(reward.get()) : 0;
        const float subs = reward ? _rewardsService->ExtractSubs(reward.get()) : 0;
        // Both rows are added whatever the amounts, so a reward without subscribers still gets a
        // row for 0, unlike the money offer's own screen, which hides subscribers below 1.
        items.push_back({ESimpleRewardItemType::Money, shell::StrNumbExtension::StrNumb(money, 1, true)});
        items.push_back({ESimpleRewardItemType::Subs, shell::StrNumbExtension::StrNumb(subs, 1, true)});
    } else if (reward) {
        // At this point items is still empty, so a reward that can't be split into simple items
        // gives no rows, the same as an offer with no reward.
        items = SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(*_rewardsService, reward.get()).value_or(items);
    }
    // The store's price, or its fallback when the store has none.
    double price = 0;
    std::string symbol;
    // The price is looked up by the enum name of the donate id, so renaming an EDonateId value
    // changes the key sent to the payments manager.
    _paymentsManager->TryGetPrice(plix::EnumToString(desc.DonateId), price, symbol);
    _uiScreen->Set(desc, config.Discount, config.BackgroundSprite, config.CharacterSprite, symbol, price, items,
                   _configDonates->ShowDebugItemIDInOfferUI);
}

void UiDonateOfferSpecialScreenSystem::UpdateScreenTimer() {
    _uiScreen->SetTimer(_donateOffersService->GetSecsLeft(_uiScreen->Desc));
}

void UiDonateOfferSpecialScreenSystem::CollectRewardAnimationData(std::optional<EOfferId> offerId,
                                                                  std::optional<shell::EDonateId>) {
    if (!offerId) return;
    // The same rule as IsTargetOffer, repeated because just the offer id arrives here and not a
    // full descriptor.
    if (*offerId != EOfferId::DonateSpecial && !(*offerId == EOfferId::DonateMoney && IsMoneyAsSpecial())) return;
    // Nothing flies once the screen closed before the reward came.
    const std::vector<ui::FlyingRewardItem>& items = _uiScreen->GetFlyingRewardItems();
    // The command is added after the check, so an empty list produces no command at all.
    if (!items.empty()) _donateRewardApplyAnimCmd->Add().RewardAnimationItemsData = items;
}

}  // namespace tapcast::features
