/*
 * Picks which of three views the shop screen carries, then keeps that view's gold packs and piggy
 * up to date. Init makes the choice from two flags and fills the packs. Run refreshes packs and
 * piggy at each showing, and the piggy also when its gold changes or it is bought while the screen
 * is shown. The richer views' systems get the chosen view from the screen, so this Init has to
 * come before theirs.
 */
#include "features/donate-shop/Systems/UiDonateShopSystem.h"

#include <algorithm>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/gold/Services/GoldService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;

void UiDonateShopSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _gold = &context.Services().Get<GoldService>();
    _rewards = &context.Services().Get<RewardsService>();
    _config = context.Configs().Donates.get();
    // The saved ticket balance stays even while the ticket shop is off: tickets bought for gold
    // or money are the player's, and come back into use when the shop returns.
    _screen = _screens ? ui::FindScreen<UiDonateShopScreen>(_screens(context)) : nullptr;
    _view = nullptr;
    if (_screen == nullptr || _config == nullptr) {
        PlixLogger::Warn(ELogTag::Donates, "UiDonateShopSystem: the scene has no donation shop; the system stays idle");
        // Run tests only _screen, so it is cleared here to cover a screen that was found while the
        // configuration is missing.
        _screen = nullptr;
        return;
    }
    _view = &Choose();
    const std::size_t packs = _config->GetShopGolds().size();
    if (packs > _view->GoldsCount())
        PlixLogger::Err(ELogTag::Donates, "UiDonateShopSystem: {} gold packs configured for {} items; the extra packs are left out",
                          packs, _view->GoldsCount());
    UpdateGolds();
    // Only the configured multipliers are set here; the piggy's gold and number are first filled
    // in by UpdatePiggy at a showing.
    _view->GetPiggy().SetInfo(_config->Piggy.GoldMultsByNumber);
}

// The extended flag wins: with both on the extended view is chosen, with the ticket flag alone the
// ticket view, with neither the simple one. It follows _screen and _config untested, so Init calls
// it only after checking both.
UiDonateShopView& UiDonateShopSystem::Choose() {
    if (_config->UseExtendedDonateShop) {
        if (_config->UseExtendedAdSkipTicketDonateShop)
            PlixLogger::Warn(ELogTag::Donates,
                             "UiDonateShopSystem: UseExtendedDonateShop and UseExtendedAdSkipTicketDonateShop are both on; the "
                             "extended shop is shown and the ticket packs are not sold in it");
        return _screen->InitializeShop<UiDonateShopExtendedView>(*_config);
    }
    if (_config->UseExtendedAdSkipTicketDonateShop) return _screen->InitializeShop<UiDonateShopExtendedAdSkipTicketView>(*_config);
    return _screen->InitializeShop<UiDonateShopSimpleView>(*_config);
}

void UiDonateShopSystem::Run() {
    if (_screen == nullptr) return;
    if (shell::EventExtensions::IsShown<UiDonateShopScreen>(_screenShownEvent)) {
        UpdateGolds();
        UpdatePiggy();
    }
    // A change while the screen is hidden needs no work, because the next showing sets the piggy
    // anyway.
    if (_screen->IsShown() && (!_piggyGoldChangedEvent->IsEmpty() || !_piggyPurchasedEvent->IsEmpty())) UpdatePiggy();
}

void UiDonateShopSystem::UpdateGolds() const {
    // A pack shows what buying it pays now: its amount grows with the area and piggy number.
    const auto& packs = _config->GetShopGolds();
    // Stops at the shorter of the two lists, so extra packs are skipped and extra items are left
    // as they are.
    const std::size_t count = std::min(packs.size(), _view->GoldsCount());
    for (std::size_t i = 0; i < count; ++i)
        _view->GetGold(i).Set(packs[i].DonateId.Val(), _rewards->ExtractGold(packs[i].Reward.get()), packs[i].Discount);
}

void UiDonateShopSystem::UpdatePiggy() const {
    // The highest index into the multipliers, one less than their count: 5 multipliers give 4, and
    // an empty list gives -1. The cast comes before the subtraction, as an unsigned 0 minus 1
    // would wrap round.
    const int maxNumber = static_cast<int>(_config->Piggy.GoldMultsByNumber.size()) - 1;
    _view->GetPiggy().SetValues(_gold->IsPiggyFull(), _gold->GoldInPiggyTotal(), _gold->GoldInPiggyBonusOnly(),
                                _gold->PiggyNumber(), maxNumber);
}

}  // namespace tapcast::features
