#pragma once
// The monetisation reports of the Main group: each system reads the frame's signals of other
// features (never consuming them), keeps the running totals in AnalyticsService and hands
// one event at a time to the catalogue.
//
//   AnalyticsPromoSystem          promo shown, clicked, closed
//   AnalyticsAdsSystem            watched ads (a supply ad from its applied reward) and tickets
//   AnalyticsOfflineScreenSystem  the offline income screen and the player's choice on it
//   AnalyticsScreensSystem        screens opened: area, settings, shops, no-ads, offers
//   AnalyticsBubbleSystem         money bubbles caught and the golden bubble's ad offer
//   AnalyticsDonatesSystem        purchase attempts, piggy banks, first offer shows
//   AnalyticsAdOffersSystem       every other ad offer: shown, missed, refused, accepted
//
// None keeps state between frames. A purchase status or an offline result outside its enum
// throws, which ends the frame's run of the group.

#include <optional>

#include "features/ad-multi-rv/Events/AdMultiRvAdReadyEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRefreshedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRewardTakenEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvRewardUnlockedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStartedEvent.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterProgressEvent.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterTimeoutEvent.h"
#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ad-stuff/Events/AdStuffAppliedEvent.h"
#include "features/ad-stuff/Events/AdStuffStartedEvent.h"
#include "features/ad-stuff/Events/AdStuffTimeoutEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/analytics/AnalyticsManager.h"
#include "features/boosters-shop/Events/BoostersShopTabShownEvent.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/donate-offers-core/Events/DonateOfferScreenShownEvent.h"
#include "features/donate/Events/DonateStatusEvent.h"
#include "features/gold/Events/PiggyPurchasedEvent.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/money-bubble/Events/MoneyBubbleMissEvent.h"
#include "features/money-bubble/Events/MoneyBubbleSpawnEvent.h"
#include "features/offline-income/Events/OfflineIncomeResultEvent.h"
#include "features/promo/Events/PromoResultEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/short-offers/Events/ShortOfferCreatedEvent.h"
#include "features/short-offers/Events/ShortOfferTimeoutEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/EAdOfferType.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::shell {
class TimeService;
}

namespace tapcast::features {

class AnalyticsService;
class AreaService;
class ConfigDonatesProducts;
class NoAdsFullService;

// The offer kind of a timed offer, and of an ad placement; none for the ids not reported.
std::optional<shell::EAdOfferType> AdOfferKindOfOffer(shell::EOfferId id);
std::optional<shell::EAdOfferType> AdOfferKindOfAd(shell::EAdId id);
// A purchase status as the catalogue's action; a value outside the four throws
// std::invalid_argument "<value> is not supported".
AnalyticsManager::EDonateAction DonateActionOf(DonateStatusEvent::EStatus status);
// An offline income result as the screen's pressed action (the result + 1); a value outside
// the four throws std::out_of_range without a parameter name.
AnalyticsManager::EOfflineScreenAction OfflineScreenActionOf(OfflineIncomeResultEvent::EResult result);

class AnalyticsPromoSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::ScreenShownEvent> _screenShownEvent{this};
    plix::Pool<PromoResultEvent> _promoResultEvent{this};
    AnalyticsManager* _manager = nullptr;
};

class AnalyticsAdsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<AdWatchedEvent> _adWatchedEvent{this};
    plix::Pool<RewardAppliedEvent> _rewardAppliedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent> _adSkipTicketUsedEvent{this};
    AnalyticsService* _analyticsService = nullptr;
    AreaService* _areaService = nullptr;
    NoAdsFullService* _noAdsFullService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

class AnalyticsOfflineScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::ScreenShownEvent> _screenShownEvent{this};
    plix::Pool<OfflineIncomeResultEvent> _offlineIncomeResultEvent{this};
    AnalyticsManager* _manager = nullptr;
};

class AnalyticsScreensSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::ScreenShownEvent> _screenShownEvent{this};
    plix::Pool<DonateOfferScreenShownEvent> _donateOfferScreenShownEvent{this};
    plix::Pool<BoostersShopTabShownEvent> _boostersShopTabShownEvent{this};
    AnalyticsManager* _manager = nullptr;
};

class AnalyticsBubbleSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void ReportOffer(AnalyticsManager::EAdOfferAction action);

    plix::Pool<MoneyBubbleSpawnEvent> _moneyBubbleSpawnEvent{this};
    plix::Pool<MoneyBubbleCatchEvent> _moneyBubbleCatchEvent{this};
    plix::Pool<MoneyBubbleMissEvent> _moneyBubbleMissEvent{this};
    plix::Pool<AdOfferDeniedEvent> _adOfferDeniedEvent{this};
    plix::Pool<RewardAppliedEvent> _rewardAppliedEvent{this};
    AnalyticsService* _analyticsService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

class AnalyticsDonatesSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<DonateOfferFirstShownEvent> _donateOfferFirstShownEvent{this};
    plix::Pool<DonateStatusEvent> _donateStatusEvent{this};
    plix::Pool<PiggyPurchasedEvent> _piggyPurchasedEvent{this};
    const ConfigDonatesProducts* _configDonatesProducts = nullptr;
    AnalyticsService* _analyticsService = nullptr;
    AreaService* _areaService = nullptr;
    shell::TimeService* _timeService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

class AnalyticsAdOffersSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    using EAdOfferType = shell::EAdOfferType;
    // A fireboost offer counts as the gift until the first fireboost acceptance.
    EAdOfferType FireboostRule(EAdOfferType kind) const;
    void Shown(EAdOfferType kind);
    void Missed(EAdOfferType kind);
    void Refused(EAdOfferType kind);
    void Accepted(EAdOfferType kind);
    void Simple(EAdOfferType kind, AnalyticsManager::EAdOfferAction action);

    plix::Pool<ShortOfferCreatedEvent> _offerCreatedEvent{this};
    plix::Pool<ShortOfferTimeoutEvent> _offerTimeoutEvent{this};
    plix::Pool<AdOfferDeniedEvent> _offerDeniedEvent{this};
    plix::Pool<RewardAppliedEvent> _rewardAppliedEvent{this};
    plix::Pool<AdStuffStartedEvent> _adStuffStartedEvent{this};
    plix::Pool<AdStuffTimeoutEvent> _adStuffTimeoutEvent{this};
    plix::Pool<AdStuffAppliedEvent> _adStuffAppliedEvent{this};
    plix::Pool<AdNoAdsInterProgressEvent> _adNoAdsInterProgressEvent{this};
    plix::Pool<AdNoAdsInterTimeoutEvent> _adNoAdsInterTimeoutEvent{this};
    plix::Pool<AdMultiRvStartedEvent> _adMultiRvStartedEvent{this};
    plix::Pool<AdMultiRvRefreshedEvent> _adMultiRvRefreshedEvent{this};
    plix::Pool<AdMultiRvAdReadyEvent> _adMultiRvAdReadyEvent{this};
    plix::Pool<AdMultiRvRewardUnlockedEvent> _adMultiRvRewardUnlockedEvent{this};
    plix::Pool<AdMultiRvRewardTakenEvent> _adMultiRvRewardTakenEvent{this};
    AnalyticsService* _analyticsService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

}  // namespace tapcast::features
