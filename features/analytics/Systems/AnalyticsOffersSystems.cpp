/*
 * Turns the game's events about offers, ads, screens, bubbles and purchases into analytics
 * reports. Each system looks up its manager and services in Init, then on each Run walks its event
 * pools, updates the counters in AnalyticsService where the event counts, and sends the report
 * through the manager. The counters are shared and saved, so the order of reading, adding and
 * reporting decides which number goes out. The free functions at the top translate the ids and
 * statuses of the events into the kinds and actions the reports use.
 */
#include "features/analytics/Systems/AnalyticsOffersSystems.h"

#include <fmt/format.h>

#include <stdexcept>

#include "features/analytics/AnalyticsValues.h"
#include "features/analytics/Services/AnalyticsService.h"
#include "features/analytics/Systems/AnalyticsSystemsAccess.h"
#include "features/area/Services/AreaService.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

// The screens reported by their type; the classes come with their features.
class UiAreaScreen;
class UiSettingsScreen;
class UiDonateShopScreen;
class UiNoAdsFullScreen;
class UiNoAdsInterScreen;
class UiOfflineIncomeScreen;
class UiPromoScreen;

namespace {

using EAdOfferType = shell::EAdOfferType;
using EAdOfferAction = AnalyticsManager::EAdOfferAction;
using analytics_access::kNotCarried;
using analytics_access::ManagerOf;
using analytics_access::ServiceOf;

// Compares screen types for equality, so a screen derived from TScreen with a type of its own
// would not match.
template <class TScreen>
bool IsScreen(const shell::ScreenShownEvent& e) {
    return e.ScreenType == shell::ScreenType::Of<TScreen>();
}

}  // namespace

// Offers without a kind give an empty result, and AnalyticsAdOffersSystem then skips the event.
// AdMoneyBubbleGold is one of them: its refusals are reported by AnalyticsBubbleSystem, and a case
// for it here would report them twice.
std::optional<EAdOfferType> AdOfferKindOfOffer(shell::EOfferId id) {
    switch (id) {
        case shell::EOfferId::Gift: return EAdOfferType::Gift;
        case shell::EOfferId::AdMoney: return EAdOfferType::AdMoney;
        case shell::EOfferId::AdFireboost: return EAdOfferType::AdFireboost;
        case shell::EOfferId::AdGold: return EAdOfferType::AdGold;
        case shell::EOfferId::AdSupply: return EAdOfferType::AdSupply;
        case shell::EOfferId::AdGoldProgressive: return EAdOfferType::AdGoldProgressive;
        case shell::EOfferId::AdNoAdsInter: return EAdOfferType::AdNoAdsInter;
        default: return std::nullopt;
    }
}

// Used for applied rewards only, and narrower than AdOfferKindOfOffer. Gift is recognised by the
// offer id in AnalyticsAdOffersSystem::Run, and AdNoAdsInter acceptances come from their own
// progress event, so neither has a case here.
std::optional<EAdOfferType> AdOfferKindOfAd(shell::EAdId id) {
    switch (id) {
        case shell::EAdId::AdMoney: return EAdOfferType::AdMoney;
        case shell::EAdId::AdGold: return EAdOfferType::AdGold;
        case shell::EAdId::AdSupply: return EAdOfferType::AdSupply;
        case shell::EAdId::AdFireboost: return EAdOfferType::AdFireboost;
        case shell::EAdId::AdGoldProgressive: return EAdOfferType::AdGoldProgressive;
        default: return std::nullopt;
    }
}

AnalyticsManager::EDonateAction DonateActionOf(DonateStatusEvent::EStatus status) {
    using EStatus = DonateStatusEvent::EStatus;
    using EAction = AnalyticsManager::EDonateAction;
    // By name: the two enums number their members differently.
    switch (status) {
        case EStatus::Begin: return EAction::Begin;
        case EStatus::Canceled: return EAction::Canceled;
        case EStatus::Failed: return EAction::Failed;
        case EStatus::Done: return EAction::Done;
    }
    // Reached only by a number that is none of the four named statuses. The switch has no default,
    // so a compiler can warn when a new status lacks a case.
    throw std::invalid_argument(fmt::format("{} is not supported", static_cast<long long>(status)));
}

// Maps by number, not by name: results 0 to 3 become actions 1 to 4, so result 2 goes out as
// action 3. Reordering either enum changes the reports without an error here, and a fifth result
// would throw until the limit is raised.
AnalyticsManager::EOfflineScreenAction OfflineScreenActionOf(OfflineIncomeResultEvent::EResult result) {
    const auto value = static_cast<long long>(result);
    if (value < 0 || value > 3) throw std::out_of_range("Specified argument was out of the range of valid values.");
    return static_cast<AnalyticsManager::EOfflineScreenAction>(value + 1);
}

// ---- promo ----

void AnalyticsPromoSystem::Init(plix::IPlixSystemsInitData& initData) { _manager = &ManagerOf(initData); }

// Shown screens are handled before results, so when a promo is opened and answered within one
// pass, its Shown report precedes Clicked or Closed.
void AnalyticsPromoSystem::Run() {
    for (const shell::ScreenShownEvent& e : _screenShownEvent)
        if (IsScreen<UiPromoScreen>(e)) _manager->LogPromo(AnalyticsManager::EPromoAction::Shown);
    for (const PromoResultEvent& e : _promoResultEvent)
        _manager->LogPromo(e.IsAccepted ? AnalyticsManager::EPromoAction::Clicked : AnalyticsManager::EPromoAction::Closed);
}

// ---- ads and tickets ----

void AnalyticsAdsSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _areaService = &ServiceOf<AreaService>(initData);
    _noAdsFullService = &ServiceOf<NoAdsFullService>(initData);
    _manager = &ManagerOf(initData);
}

// Both ad loops add to the counters first and report afterwards, so the total sent includes the ad
// itself: with 4 ads watched before, the next report carries 5.
void AnalyticsAdsSystem::Run() {
    // A supply ad is counted from its applied reward, which names the supply; its watched
    // event is left out below.
    for (const RewardAppliedEvent& e : _rewardAppliedEvent) {
        // Once the full no-ads purchase is owned, a supply reward from this placement is neither
        // counted nor reported.
        if (e.SourceAdId != shell::EAdId::AdSupply || _noAdsFullService->IsPurchased()) continue;
        std::optional<shell::ESupplyId> supply;
        // The cast gives null for a reward of another class, and also for an empty pointer. The ad
        // is then still counted, but with no supply and a supply count of 0.
        if (const auto* fixed = dynamic_cast<const shell::RewardSupplyFixed*>(e.Reward.get())) supply = fixed->Id;
        _analyticsService->AddWatchedAd(shell::EAdId::AdSupply, supply);
        // Read after AddWatchedAd, so the first ad for a given supply reports 1.
        const int count = supply ? _analyticsService->GetWatchedAdSupplyReceivedCount(*supply) : 0;
        _manager->LogAdWatched(shell::EAdId::AdSupply, _analyticsService->WatchedAdsCountTotal(), _areaService->Area(),
                               supply, count);
    }
    for (const AdWatchedEvent& e : _adWatchedEvent) {
        // Without this skip a supply ad would be counted twice, here and from its reward.
        if (e.Id == shell::EAdId::AdSupply) continue;
        _analyticsService->AddWatchedAd(e.Id);
        _manager->LogAdWatched(e.Id, _analyticsService->WatchedAdsCountTotal(), _areaService->Area(), std::nullopt, 0);
    }
    for (const AdSkipTicketUsedEvent& e : _adSkipTicketUsedEvent) {
        // Tickets used on the supply placement are left out of both the count and the report.
        if (e.Id == shell::EAdId::AdSupply) continue;
        // The used total is raised before the report and so includes this ticket. The balance and
        // the lifetime gains come from the game model, which this system only reads.
        _analyticsService->AddAdSkipTicketUsed();
        _manager->LogAdSkipTicketUsed(e.Id, _analyticsService->AdSkipTicketUsedTotal(), _areaService->Area(),
                                      _analyticsService->AdSkipTicketCurrentBalance(), true,
                                      _analyticsService->AdSkipTicketTotalGained());
    }
}

// ---- offline income screen ----

void AnalyticsOfflineScreenSystem::Init(plix::IPlixSystemsInitData& initData) { _manager = &ManagerOf(initData); }

// The opening of the screen and its result arrive in separate pools; reading the shown screens
// first keeps Shown ahead of the player's choice.
void AnalyticsOfflineScreenSystem::Run() {
    for (const shell::ScreenShownEvent& e : _screenShownEvent)
        if (IsScreen<UiOfflineIncomeScreen>(e)) _manager->LogOfflineScreen(AnalyticsManager::EOfflineScreenAction::Shown);
    for (const OfflineIncomeResultEvent& e : _offlineIncomeResultEvent) _manager->LogOfflineScreen(OfflineScreenActionOf(e.Result));
}

// ---- screens ----

void AnalyticsScreensSystem::Init(plix::IPlixSystemsInitData& initData) { _manager = &ManagerOf(initData); }

// At most one report is made for each shown screen, and a screen that matches no branch is
// ignored. Offer reports also carry the product id: fixed for the two no-ads screens, taken from
// the event for the other donate offers.
void AnalyticsScreensSystem::Run() {
    using EScreenType = AnalyticsManager::EScreenType;
    for (const shell::ScreenShownEvent& e : _screenShownEvent) {
        if (IsScreen<UiAreaScreen>(e)) {
            _manager->LogScreenOpened(EScreenType::Area, std::nullopt);
        } else if (IsScreen<UiSettingsScreen>(e)) {
            _manager->LogScreenOpened(EScreenType::Settings, std::nullopt);
        } else if (IsScreen<UiDonateShopScreen>(e)) {
            _manager->LogScreenOpened(EScreenType::Donates, std::nullopt);
        } else if (IsScreen<UiNoAdsFullScreen>(e)) {
            _manager->LogScreenOpened(EScreenType::Offer, shell::EDonateId::NoAdsFullNew);
        } else if (IsScreen<UiNoAdsInterScreen>(e)) {
            _manager->LogScreenOpened(EScreenType::Offer, shell::EDonateId::NoAdsInterNew);
        }
    }
    for (const DonateOfferScreenShownEvent& e : _donateOfferScreenShownEvent)
        _manager->LogScreenOpened(EScreenType::Offer, e.Desc.DonateId);
    // The shop tabs have an event of their own, whose flag selects between the two reported screen
    // types.
    for (const BoostersShopTabShownEvent& e : _boostersShopTabShownEvent)
        _manager->LogScreenOpened(e.IsSupplies ? EScreenType::Supplies : EScreenType::Upgrades, std::nullopt);
}

// ---- money bubbles ----

void AnalyticsBubbleSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _manager = &ManagerOf(initData);
}

// Reads both counts at the moment of the call. Callers therefore change the counters first when
// the report should include the present event.
void AnalyticsBubbleSystem::ReportOffer(EAdOfferAction action) {
    _manager->LogAdOffer(EAdOfferType::AdGoldenBubble, action, _analyticsService->GetOfferAcceptsCount(EAdOfferType::AdGoldenBubble),
                         _analyticsService->GetOfferDeniesBeforeAcceptCount(EAdOfferType::AdGoldenBubble));
}

// The pools are read in the order of a bubble's life: spawn, miss or catch, then refusal or
// reward. Only golden bubbles are treated as an ad offer; a regular one is reported just when
// caught.
void AnalyticsBubbleSystem::Run() {
    for (const MoneyBubbleSpawnEvent& e : _moneyBubbleSpawnEvent) {
        if (e.BubbleType != EBubbleType::Golden) continue;
        // Must be read before AddOfferShown, which marks the kind as shown. The first golden
        // bubble sends FirstShown and then Shown, later ones only Shown.
        const bool shownBefore = _analyticsService->IsOfferShownAtLeastOnce(EAdOfferType::AdGoldenBubble);
        _analyticsService->AddOfferShown(EAdOfferType::AdGoldenBubble);
        if (!shownBefore) ReportOffer(EAdOfferAction::FirstShown);
        ReportOffer(EAdOfferAction::Shown);
    }
    // A miss changes no counter, so it is not part of the run of refusals.
    for (const MoneyBubbleMissEvent& e : _moneyBubbleMissEvent)
        if (e.BubbleType == EBubbleType::Golden) ReportOffer(EAdOfferAction::Missed);
    // A catch raises the caught count but is not an acceptance of the offer; that waits for the
    // applied reward below.
    for (const MoneyBubbleCatchEvent& e : _moneyBubbleCatchEvent) {
        if (e.BubbleType == EBubbleType::Golden) {
            _analyticsService->AddGoldenMoneyBubbleCaught();
            _manager->LogGoldenBubbleCaught(_analyticsService->GoldenBubbleCaughtCount());
        } else if (e.BubbleType == EBubbleType::Regular) {
            _analyticsService->AddRegularMoneyBubbleCaught();
            _manager->LogRegularBubbleCaught(_analyticsService->RegularBubbleCaughtCount());
        }
    }
    for (const AdOfferDeniedEvent& e : _adOfferDeniedEvent) {
        if (e.Id != shell::EOfferId::AdMoneyBubbleGold) continue;
        _analyticsService->AddOfferDenied(EAdOfferType::AdGoldenBubble);
        ReportOffer(EAdOfferAction::Canceled);
    }
    for (const RewardAppliedEvent& e : _rewardAppliedEvent) {
        if (e.Source != shell::ESource::MoneyBubbleGold) continue;
        // Taken before the acceptance is added, because afterwards the count is at least 1 and the
        // first one could not be told apart. The reports below read the counts again, so the first
        // acceptance goes out with an accept count of 1 and a run of refusals already back at 0.
        const int accepts = _analyticsService->GetOfferAcceptsCount(EAdOfferType::AdGoldenBubble);
        _analyticsService->AddOfferAccepted(EAdOfferType::AdGoldenBubble);
        if (accepts == 0) ReportOffer(EAdOfferAction::FirstAccepted);
        ReportOffer(EAdOfferAction::Accepted);
    }
}

// ---- purchases ----

void AnalyticsDonatesSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // A plain pointer to an object the configs own, so it is valid only as long as they keep it.
    // The check makes a missing config fail at Init, not at the first purchase.
    _configDonatesProducts = context.Configs().DonatesProducts.get();
    if (_configDonatesProducts == nullptr) throw std::logic_error("AnalyticsDonatesSystem needs ConfigDonatesProducts");
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _areaService = &ServiceOf<AreaService>(initData);
    _timeService = &ServiceOf<shell::TimeService>(initData);
    _manager = &ManagerOf(initData);
}

// Each status change is reported, but money is added only for a finished purchase whose product
// has a fallback price. Without such a price the purchase is still reported and the dollar totals
// stay as they were.
void AnalyticsDonatesSystem::Run() {
    for (const DonateStatusEvent& e : _donateStatusEvent) {
        const AnalyticsManager::EDonateAction action = DonateActionOf(e.Status);
        // Whole minutes of game time, with the started minute dropped: 150 seconds give 2.5 and
        // are sent as 2.
        const int minutes = AnalyticsValues::WholeNumber(_timeService->GameSecsFromGameStart() / 60.0);
        _manager->LogDonateAction(e.Id, action, minutes, _areaService->Area());
        double usd = 0;
        if (e.Status == DonateStatusEvent::EStatus::Done && _configDonatesProducts->TryGetFallbackPriceUsd(e.Id, usd))
            _analyticsService->AddDonatedUsd(static_cast<float>(usd));
    }
    for (const PiggyPurchasedEvent& e : _piggyPurchasedEvent) {
        // Added before the report, so the first piggy purchase goes out as number 1.
        _analyticsService->AddPiggyPurchase();
        _manager->LogPiggyPurchased(_analyticsService->PiggyPurchasesCount(), e.ContainedGold);
    }
    for (const DonateOfferFirstShownEvent& e : _donateOfferFirstShownEvent) _manager->LogDonateOfferShown(e.Desc.DonateId);
}

// ---- ad offers ----

void AnalyticsAdOffersSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _manager = &ManagerOf(initData);
}

// Until the first fireboost acceptance is recorded, the fireboost ad offer is treated as
// FireboostGift, so its showings, misses and refusals count under that kind. Other kinds pass
// through unchanged.
AnalyticsAdOffersSystem::EAdOfferType AnalyticsAdOffersSystem::FireboostRule(EAdOfferType kind) const {
    if (kind == EAdOfferType::AdFireboost && !_analyticsService->IsFireboostGiftReported()) return EAdOfferType::FireboostGift;
    return kind;
}

// The rule is applied before any counter is touched, so the two fireboost kinds each have their
// own first showing. The counts are sent as not carried, since only acceptances from this system
// report them.
void AnalyticsAdOffersSystem::Shown(EAdOfferType kind) {
    kind = FireboostRule(kind);
    const bool shownBefore = _analyticsService->IsOfferShownAtLeastOnce(kind);
    _analyticsService->AddOfferShown(kind);
    if (!shownBefore) _manager->LogAdOffer(kind, EAdOfferAction::FirstShown, kNotCarried, kNotCarried);
    _manager->LogAdOffer(kind, EAdOfferAction::Shown, kNotCarried, kNotCarried);
}

void AnalyticsAdOffersSystem::Missed(EAdOfferType kind) { Simple(FireboostRule(kind), EAdOfferAction::Missed); }

// The refusal is stored under the same kind as the report, ready for the next acceptance of that
// kind to send.
void AnalyticsAdOffersSystem::Refused(EAdOfferType kind) {
    kind = FireboostRule(kind);
    _analyticsService->AddOfferDenied(kind);
    _manager->LogAdOffer(kind, EAdOfferAction::Canceled, kNotCarried, kNotCarried);
}

// Does not use FireboostRule because it also has to set the flag: the first fireboost acceptance
// is the gift, and from then on the offer goes by its own kind.
void AnalyticsAdOffersSystem::Accepted(EAdOfferType kind) {
    if (kind == EAdOfferType::AdFireboost && !_analyticsService->IsFireboostGiftReported()) {
        _analyticsService->SetFireboostGiftReported();
        kind = EAdOfferType::FireboostGift;
    }
    const int accepts = _analyticsService->GetOfferAcceptsCount(kind);
    // Saved before AddOfferAccepted sets it to 0. After two refusals the first acceptance sends
    // FirstAccepted and Accepted, both with 1 acceptance and 2 refusals; an acceptance right after
    // that sends 2 and 0.
    const int denies = _analyticsService->GetOfferDeniesBeforeAcceptCount(kind);
    _analyticsService->AddOfferAccepted(kind);
    const int acceptsNow = _analyticsService->GetOfferAcceptsCount(kind);
    if (accepts == 0) _manager->LogAdOffer(kind, EAdOfferAction::FirstAccepted, acceptsNow, denies);
    _manager->LogAdOffer(kind, EAdOfferAction::Accepted, acceptsNow, denies);
}

// Reports without touching a counter, for actions that are neither a showing, a refusal nor an
// acceptance.
void AnalyticsAdOffersSystem::Simple(EAdOfferType kind, EAdOfferAction action) {
    _manager->LogAdOffer(kind, action, kNotCarried, kNotCarried);
}

// Showings, timeouts and refusals are handled before rewards, and this order matters for
// fireboost. If an offer is created and its reward applied in one pass, handling the reward first
// would set the gift flag, and the showing would then go out as AdFireboost instead of
// FireboostGift.
void AnalyticsAdOffersSystem::Run() {
    for (const ShortOfferCreatedEvent& e : _offerCreatedEvent)
        if (const auto kind = AdOfferKindOfOffer(e.Id)) Shown(*kind);
    for (const ShortOfferTimeoutEvent& e : _offerTimeoutEvent)
        if (const auto kind = AdOfferKindOfOffer(e.Id)) Missed(*kind);
    for (const AdOfferDeniedEvent& e : _offerDeniedEvent)
        if (const auto kind = AdOfferKindOfOffer(e.Id)) Refused(*kind);
    for (const RewardAppliedEvent& e : _rewardAppliedEvent) {
        // The ad that paid for the reward decides the kind. The offer id is looked at only when
        // there is no ad or the ad has no kind, so one reward counts as one acceptance at most.
        if (const auto kind = e.SourceAdId ? AdOfferKindOfAd(*e.SourceAdId) : std::nullopt) {
            Accepted(*kind);
        } else if (e.SourceOfferId == shell::EOfferId::Gift) {
            Accepted(EAdOfferType::Gift);
        }
    }
    // One report per pool that holds anything, however many entries it holds.
    if (!_adStuffStartedEvent->IsEmpty()) Shown(EAdOfferType::AdStuff);
    // Since only emptiness is tested, three entries in this pool add one acceptance, not three.
    if (!_adStuffAppliedEvent->IsEmpty()) Accepted(EAdOfferType::AdStuff);
    if (!_adStuffTimeoutEvent->IsEmpty()) Missed(EAdOfferType::AdStuff);
    // Progress on this offer counts as its acceptance, while its timeout is sent as Refreshed and
    // not as Missed.
    if (!_adNoAdsInterProgressEvent->IsEmpty()) Accepted(EAdOfferType::AdNoAdsInter);
    if (!_adNoAdsInterTimeoutEvent->IsEmpty()) Simple(EAdOfferType::AdNoAdsInter, EAdOfferAction::Refreshed);
    if (!_adMultiRvStartedEvent->IsEmpty()) Shown(EAdOfferType::AdMultiRv);
    if (!_adMultiRvAdReadyEvent->IsEmpty()) Simple(EAdOfferType::AdMultiRv, EAdOfferAction::RewardAvailable);
    // The unlocking is the acceptance and moves the counters; taking the reward afterwards is only
    // reported, so one reward is not counted twice.
    if (!_adMultiRvRewardUnlockedEvent->IsEmpty()) Accepted(EAdOfferType::AdMultiRv);
    if (!_adMultiRvRewardTakenEvent->IsEmpty()) Simple(EAdOfferType::AdMultiRv, EAdOfferAction::RewardTaken);
    if (!_adMultiRvRefreshedEvent->IsEmpty()) Simple(EAdOfferType::AdMultiRv, EAdOfferAction::Refreshed);
}

}  // namespace tapcast::features
