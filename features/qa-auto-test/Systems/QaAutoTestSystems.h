#pragma once
// The autoplay bot's kinds, each taking over one kind of player action by adding the signals
// the player's widgets and the ad flows add. Their places in the main group are the order
// table's.

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "features/ad-boosts/Events/AdBoostEndedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/donate/Commands/DonateRequestCmd.h"
#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/offline-income/Commands/OfflineRewardTakeForAdCmd.h"
#include "features/promo/Commands/PromoDeclineCmd.h"
#include "features/qa-auto-test/Systems/QaAutoTestBaseSystem.h"
#include "features/short-offers/Commands/ShortOfferRemoveCmd.h"
#include "features/short-offers/Events/ShortOfferCreatedEvent.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "features/subscribers/Commands/SubsNextStageCmd.h"
#include "features/subscribers/Commands/SubsNextStageConfirmCmd.h"
#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/tap-hold/Events/TapHoldInputEvent.h"
#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/upgrades/Commands/UpgradePurchaseCmd.h"
#include "features/race/Commands/RacePopupClosedCmd.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EUpgradeId.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "ui/icons/IconTappedEvent.h"

namespace tapcast::platform {
class FrameHost;
class Random;
}  // namespace tapcast::platform

namespace tapcast::features {

class AdBoostsService;
class AreaService;
class DonateOffersService;
class MoneyService;
class NarrativeService;
class StuffsCostService;
class StuffsPurchasingStateService;
class StuffsService;
class SubsService;
class SuppliesService;
class TapHoldService;
class TasksService;
class UpgradesService;

// Screens the kinds close; the classes come with their features.
class UiAreaRewardScreen;
class UiGiftScreen;
class UiNoAdsFullScreen;
class UiNoAdsInterScreen;
class UiPromoScreen;
class UiRaceScreen;
class UiSubsStageRewardScreen;

// The time scale: TestSpeed from the start, 1 at the stop; also the run's clock and summary.
class QaAutoTestSpeedSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestSpeedSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    platform::FrameHost* _host = nullptr;
};

// Holds the tap until the hold is TapPercent full, lets go, and holds again once it has
// drained and TapPauseSecs of game time have passed.
class QaAutoTestTapSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestTapSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    plix::Pool<TapHoldInputEvent, plix::Produce> _tapHoldInputEvent{this};
    TapHoldService* _tapHold = nullptr;
    platform::FrameHost* _host = nullptr;
    float _pauseTime = 0;
};

// Buys equipment above a reserve of StuffsCountReserve average next-level prices: a random
// ready item or the cheapest one (the later id on a tie), one level or as many as fit.
class QaAutoTestStuffsPurchaseSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestStuffsPurchaseSystem();
    explicit QaAutoTestStuffsPurchaseSystem(platform::Random& random);

    // The cheapest of the ready items (the later index on a tie), or -1 when none is ready.
    static int PickCheapest(std::span<const double> prices, std::span<const bool> ready);
    // How many levels from lvl + 1 on fit into `money`, each at priceOf(level), at most
    // `purchasable`.
    static int BulkLevels(int lvl, int purchasable, double money, const std::function<double(int)>& priceOf);

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    plix::Pool<StuffPurchaseCmd, plix::Produce> _stuffPurchaseCmd{this};
    platform::Random* _random;
    NarrativeService* _narrative = nullptr;  // nothing is bought behind a playing scene
    StuffsService* _stuffs = nullptr;
    StuffsCostService* _costs = nullptr;
    StuffsPurchasingStateService* _states = nullptr;
    MoneyService* _money = nullptr;
    std::array<shell::EStuffId, shell::StuffIdAndTypeExt::IdsCount> _candidates{};
    std::array<double, shell::StuffIdAndTypeExt::IdsCount> _prices{};
    std::array<bool, shell::StuffIdAndTypeExt::IdsCount> _ready{};
};

// Spends gold on supplies and upgrades by SuppliesPurchaseStrat.
class QaAutoTestSuppliesPurchaseSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestSuppliesPurchaseSystem();
    explicit QaAutoTestSuppliesPurchaseSystem(platform::Random& random);

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    bool IsSupplyBuyable(shell::ESupplyId id) const;
    bool IsUpgradeBuyable(shell::EUpgradeId id) const;
    bool TryRandomSupply(shell::ESupplyId& id);
    bool TryRandomUpgrade(shell::EUpgradeId& id);
    void BuySupply(shell::ESupplyId id);
    void BuyUpgrade(shell::EUpgradeId id);

    plix::Pool<SupplyPurchaseCmd, plix::Produce> _supplyPurchaseCmd{this};
    plix::Pool<UpgradePurchaseCmd, plix::Produce> _upgradePurchaseCmd{this};
    platform::Random* _random;
    SuppliesService* _supplies = nullptr;
    UpgradesService* _upgrades = nullptr;
    std::vector<shell::ESupplyId> _supplyCandidates;
    std::vector<shell::EUpgradeId> _upgradeCandidates;
};

// Completes taps-count and ad-boost tasks at once. A task made in a frame gets its target
// from its kind system later in that frame, so the bot completes it in the next frame's run,
// with the target it has by then.
class QaAutoTestTasksCompleteSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestTasksCompleteSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    bool ShouldComplete(int slot) const;
    void Complete(int slot, bool isNextFrame);

    plix::Pool<TaskCreatedEvent, plix::Consume> _createdEvent{this};
    plix::Pool<TaskChangeProgressCmd, plix::Produce, plix::ProduceNextFrame> _changeProgressCmd{this};
    TasksService* _tasks = nullptr;
    std::array<bool, 3> _pending{};
};

// Relocates whenever it can and closes the relocation reward screen.
class QaAutoTestRelocationSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestRelocationSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    plix::Pool<AreaRelocateCmd, plix::Produce> _relocateCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame> _screenHideCmd{this};
    AreaService* _area = nullptr;
};

// Closes the no-ads screens as soon as they show, the promo as its later button does (the
// restart offer waits for that answer), and the race popup as its close button does (a lost
// race then cools down); presses Next through narrative scenes.
class QaAutoTestScreenHideSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestScreenHideSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    // Narrative scenes are read through: Next in every frame while one plays.
    plix::Pool<NarrativeNextPunchCmd, plix::Produce> _narrativeNextCmd{this};
    NarrativeService* _narrative = nullptr;
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame> _screenHideCmd{this};
    plix::Pool<RacePopupClosedCmd, plix::Produce> _racePopupClosedCmd{this};
    plix::Pool<PromoDeclineCmd, plix::ProduceNextFrame> _promoDeclineCmd{this};
};

// With IsBuyAllDonates, buys the purchase offers: at the start every running one (Going or
// LastChance), then each offer at its first show.
class QaAutoTestDonatePurchaseSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestDonatePurchaseSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    void Buy(shell::EDonateId id);

    plix::Pool<DonateOfferFirstShownEvent, plix::Consume> _firstShownEvent{this};
    plix::Pool<DonateRequestCmd, plix::Produce> _requestCmd{this};
    DonateOffersService* _offers = nullptr;
};

// Once per area, at AreaProgressOfflineTrigger, simulates OfflineDurationSecs away; closes
// the offline screens or takes the video-multiplied income.
class QaAutoTestOfflineSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestOfflineSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _relocatedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame> _screenHideCmd{this};
    plix::Pool<OfflineRewardTakeForAdCmd, plix::Produce> _takeForAdCmd{this};
    plix::Pool<shell::OfflineTimePassedEvent, plix::ProduceNextFrame> _offlineTimePassedEvent{this};
    AreaService* _area = nullptr;
    bool _isAreaDone = false;
};

// Keeps both ad boosts running: at the start it watches the video of each boost that is
// off, and afterwards that of each boost that runs out, next frame.
class QaAutoTestBoostsSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestBoostsSystem();

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    void Watch(shell::EAdId ad);

    plix::Pool<AdBoostEndedEvent, plix::Consume> _endedEvent{this};
    plix::Pool<AdWatchedEvent, plix::ProduceNextFrame> _adWatchedEvent{this};
    AdBoostsService* _adBoosts = nullptr;
};

// Takes the completed tasks' rewards, the subscriber stages and, with IsAutoTakeGifts, each
// gift offer that opens (by the chance AutoTakeGiftsChance): it taps the gift's icon every
// frame until the gift screen shows, then closes the screen, which pays the plain gift.
class QaAutoTestRewardsTakeSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestRewardsTakeSystem();
    explicit QaAutoTestRewardsTakeSystem(platform::Random& random);

    bool IsGiftActive() const { return _isGiftActive; }

protected:
    void OnInit(shell::IContextForSystems& context) override;
    void OnRun() override;

private:
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<SubsNextStageCmd, plix::ProduceNextFrame> _nextStageCmd{this};
    plix::Pool<SubsNextStageConfirmCmd, plix::ProduceNextFrame> _nextStageConfirmCmd{this};
    plix::Pool<SubsApplyStageRewardCmd, plix::ProduceNextFrame> _applyStageRewardCmd{this};
    plix::Pool<TaskTakeRewardCmd, plix::ProduceNextFrame> _takeRewardCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame> _screenHideCmd{this};
    plix::Pool<ShortOfferCreatedEvent, plix::Consume> _offerCreatedEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::ProduceNextFrame> _iconTappedEvent{this};
    static constexpr int kStageAskFrames = 30;
    void TakeStage();
    void TakeGifts();

    platform::Random* _random;
    SubsService* _subs = nullptr;
    TasksService* _tasks = nullptr;
    int _stageAskFrames = 0;
    bool _isGiftActive = false;
};

// Takes timed ad offers by chance: each opened offer whose kind has a probability above 0 (the
// first such entry of its kind) is taken, as its watched video, when a draw in [0, 1] falls at
// or below it. Offers without a video (the gift) are left to their own kinds.
class QaAutoTestAdOffersPickupSystem final : public QaAutoTestBaseSystem {
public:
    QaAutoTestAdOffersPickupSystem();
    explicit QaAutoTestAdOffersPickupSystem(platform::Random& random);

protected:
    void OnInit(shell::IContextForSystems&) override {}
    void OnRun() override;

private:
    plix::Pool<ShortOfferCreatedEvent, plix::Consume> _offerCreatedEvent{this};
    plix::Pool<AdWatchedEvent, plix::ProduceNextFrame> _adWatchedEvent{this};
    plix::Pool<ShortOfferRemoveCmd, plix::ProduceNextFrame> _offerRemoveCmd{this};
    platform::Random* _random;
};

}  // namespace tapcast::features
