/*
 * Keeps the shop's two richer views in step with gold, tickets, gifts and scroll requests. Each
 * system's Init finds the screen, takes the view it drives and fills it once; Run then reacts to
 * events frame by frame. The two test the same flags so that at most one of them runs. Both need
 * the shop to be chosen on the screen before their Init, and otherwise stay idle.
 */
#include "features/donate-shop/Systems/UiDonateShopExtendedSystems.h"

#include <algorithm>

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/Services/DonateShopGiftsService.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/gold/Services/GoldService.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

namespace {

// Null stands for three cases alike: no lookup bound, no such screen, or a screen whose shop is
// not chosen yet. Callers ask the screen for its view only after this test.
UiDonateShopScreen* FindShop(const DonateShopScreensAccess& screens, shell::IContextForSystems& context) {
    UiDonateShopScreen* screen = screens ? ui::FindScreen<UiDonateShopScreen>(screens(context)) : nullptr;
    return screen != nullptr && screen->IsShopChosen() ? screen : nullptr;
}

}  // namespace

// ---- extended view

void UiDonateShopExtendedSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    const ConfigDonates* config = context.Configs().Donates.get();
    _screen = FindShop(_screens, context);
    _shouldRun = config != nullptr && config->UseExtendedDonateShop && _screen != nullptr;
    if (!_shouldRun) return;
    _supplies = &context.Services().Get<SuppliesService>();
    _gifts = &context.Services().Get<DonateShopGiftsService>();
    _frameHost = &platform::FrameHost::Require();
    _view = &_screen->GetShop<UiDonateShopExtendedView>();
    const ConfigSupplies* supplies = context.Configs().Supplies.get();
    const int gold = context.Services().Get<GoldService>().Gold();
    for (const auto& ref : _view->GetSupplies()) {
        UiDonateShopSupplyItem& item = ref.Require();
        const int cost = _supplies->GetSingleCost(item.Id());
        // Without a supplies configuration the item's info is left as it was, but its readiness is
        // still set from the cost.
        if (supplies != nullptr) {
            const ConfigSupply& entry = supplies->Get(item.Id());
            item.SetInfo(entry.Value, entry.DurationSecs, static_cast<float>(cost));
        }
        // At the start readiness is gold against cost alone, and exactly the cost is enough. From
        // the first showing on, UpdateSuppliesReady asks the supplies' service instead.
        item.SetPurchaseReady(gold >= cost);
    }
    UpdateGifts();
    _nextGiftsUpdateTime = 0;
}

void UiDonateShopExtendedSystem::Run() {
    if (!_shouldRun) return;
    // Stands before the IsShown test, so a gift's change reaches the view while the screen is
    // hidden too.
    if (!_moneyChangedEvent->IsEmpty() || !_goldChangedEvent->IsEmpty()) UpdateGifts();
    // One scroll a frame: the first command is obeyed and the others in the frame are passed over.
    for (const auto& cmd : _scrollCmd) {
        _view->ScrollTo(cmd.Target);
        break;
    }
    const double now = _frameHost->Time();
    if (shell::EventExtensions::IsShown<UiDonateShopScreen>(_screenShownEvent)) {
        // Comes after the command loop, so in a frame with both a request and a showing this is
        // the later scroll.
        if (_gifts->IsGiftMoneyReady() || _gifts->IsGiftGoldReady()) _view->ScrollTo(UiDonateShopExtendedView::EScroll::Gifts);
        UpdateSuppliesReady();
        _view->MoneyGift().SetReadyState(_gifts->IsGiftMoneyReady());
        _view->GoldGift().SetReadyState(_gifts->IsGiftGoldReady());
        // A time just behind now lets the test below pass in this same frame, so the player does
        // not see old timers. Shown at 10 s, this gives 9.9; the timers are set at once and next
        // after 10.4.
        _nextGiftsUpdateTime = now - 0.1;
    }
    if (!_screen->IsShown()) return;
    // Gold changes that come while the screen is hidden can be let go, because each showing works
    // out the readiness afresh above.
    if (!_goldChanged->IsEmpty()) UpdateSuppliesReady();
    if (_nextGiftsUpdateTime < now) {
        _nextGiftsUpdateTime = now + kGiftsUpdateSecs;
        UpdateGiftTimers();
    }
}

void UiDonateShopExtendedSystem::UpdateGifts() const {
    _view->MoneyGift().SetReadyState(_gifts->IsGiftMoneyReady());
    _view->GoldGift().SetReadyState(_gifts->IsGiftGoldReady());
    UpdateGiftTimers();
}

void UiDonateShopExtendedSystem::UpdateGiftTimers() const {
    _view->MoneyGift().SetTimer(_gifts->GiftMoneySecsLeft());
    _view->GoldGift().SetTimer(_gifts->GiftGoldSecsLeft());
}

void UiDonateShopExtendedSystem::UpdateSuppliesReady() const {
    for (const auto& ref : _view->GetSupplies()) {
        UiDonateShopSupplyItem& item = ref.Require();
        item.SetPurchaseReady(_supplies->IsPurchaseSingleReady(item.Id()));
    }
}

// ---- ticket view

void UiDonateShopExtendedAdSkipTicketSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Donates.get();
    // With both flags on the extended view is the shop's, and the ticket packs are not sold.
    _shouldRun = _config != nullptr && _config->UseExtendedAdSkipTicketDonateShop && !_config->UseExtendedDonateShop;
    if (!_shouldRun) return;
    UiDonateShopScreen* screen = FindShop(_screens, context);
    if (screen == nullptr) {
        // Keeps Run away from the ticket service and the view, which are not fetched on this path.
        _shouldRun = false;
        return;
    }
    _tickets = &context.Services().Get<AdSkipTicketService>();
    _view = &screen->GetShop<UiDonateShopExtendedAdSkipTicketView>();
    _view->SetAdSkipTicketCount(_tickets->AdSkipTicket());
    const auto& packs = _config->GetShopAdSkipTickets();
    if (packs.size() > _view->AdSkipTicketsCount())
        plix::PlixLogger::Err(plix::ELogTag::Donates,
                              "UiDonateShopExtendedAdSkipTicketSystem: {} ticket packs configured for {} items; the extra packs are "
                              "left out",
                              packs.size(), _view->AdSkipTicketsCount());
    // The smaller count keeps both indexes in range: 5 packs for 4 items fill 4, while 3 packs
    // leave the fourth item untouched here.
    const std::size_t count = std::min(packs.size(), _view->AdSkipTicketsCount());
    for (std::size_t i = 0; i < count; ++i) {
        UiDonateShopAdSkipTicketItem& item = _view->GetAdSkipTicket(i);
        item.SetDiscount(packs[i].Discount);
        item.SetReward(packs[i].Reward->TicketCount);
    }
    // Also sets the costs, which the loop above leaves out; without this call they would wait for
    // the first gold change.
    UpdatePurchaseStates();
}

void UiDonateShopExtendedAdSkipTicketSystem::Run() {
    if (!_shouldRun) return;
    // Nothing here asks whether the screen is shown: the view is kept current while hidden, so it
    // needs no refresh at a showing.
    if (!_ticketChangedEvent->IsEmpty()) _view->SetAdSkipTicketCount(_tickets->AdSkipTicket());
    if (!_goldChanged->IsEmpty()) UpdatePurchaseStates();
    for (const auto& cmd : _scrollCmd) {
        _view->ScrollTo(cmd.Target);
        break;
    }
}

void UiDonateShopExtendedAdSkipTicketSystem::UpdatePurchaseStates() const {
    const auto& packs = _config->GetShopAdSkipTickets();
    // The limit is taken again as in Init, since the configuration still holds the extra packs
    // that have no item.
    const std::size_t count = std::min(packs.size(), _view->AdSkipTicketsCount());
    for (std::size_t i = 0; i < count; ++i)
        _view->GetAdSkipTicket(i).SetPurchaseState(_tickets->IsPurchaseAvailable(packs[i].Cost), packs[i].Cost);
}

}  // namespace tapcast::features
