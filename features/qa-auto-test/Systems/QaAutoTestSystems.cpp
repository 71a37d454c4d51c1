/*
 * Plays the game in the player's place: each kind looks at the services it fetched in OnInit and
 * at the signals of the current frame, then adds commands or events to its own pools. The base
 * class calls OnRun from the frame of the start command through the frame of the stop command, so
 * both edges can be handled inside it. The kinds share the QaAutoTest settings, which hold their
 * switches and collect their act counts, and otherwise keep their own state. Some signals go out
 * for this frame and some for the next, and several kinds depend on that difference.
 */
#include "features/qa-auto-test/Systems/QaAutoTestSystems.h"

#include <stdexcept>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/area/Services/AreaService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/money/Services/MoneyService.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/tasks/Services/TasksService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "game/shell/types/OfferIdExtensions.h"
#include "platform/random/Random.h"

namespace tapcast::features {

namespace {

// The screen class serves only as a compile-time key: it is turned into the ScreenType value the
// command carries, and no screen object is touched.
template <class TScreen>
void Hide(const plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame>& hide) {
    hide->Add().ScreenType = shell::ScreenType::Of<TScreen>();
}

// Whether the screen showed (and is now asked to hide).
template <class TScreen>
bool HideIfShown(const plix::Pool<shell::ScreenShownEvent, plix::Consume>& shown,
                 const plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame>& hide) {
    // The test is on this frame's shown events, not on whether the screen is still open, so one
    // showing leads to one hide request.
    if (!shell::EventExtensions::IsShown<TScreen>(shown)) return false;
    Hide<TScreen>(hide);
    return true;
}

}  // namespace

// ---- speed ----

QaAutoTestSpeedSystem::QaAutoTestSpeedSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::Speed) {}

void QaAutoTestSpeedSystem::OnInit(shell::IContextForSystems&) { _host = &platform::FrameHost::Require(); }

// The start frame adds no run time, because its delta was spent before the run began. Every later
// frame, the stop frame included, adds its delta before OnStopped is called.
void QaAutoTestSpeedSystem::OnRun() {
    QaAutoTest& settings = Settings();
    if (IsStarting()) {
        _host->SetTimeScale(settings.TestSpeed);
        CountActs();
        settings.OnStarted();
    } else {
        settings.AddRunSecs(_host->DeltaTime());
    }
    // A separate test rather than an else branch: when start and stop arrive in the same frame,
    // both blocks run, the scale ends at 1 and two acts are counted.
    if (IsStopping()) {
        _host->SetTimeScale(1);
        CountActs();
        settings.OnStopped();
    }
}

// ---- tap ----

QaAutoTestTapSystem::QaAutoTestTapSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::Tap) {}

void QaAutoTestTapSystem::OnInit(shell::IContextForSystems& context) {
    _tapHold = &context.Services().Get<TapHoldService>();
    _host = &platform::FrameHost::Require();
    // With no pause left over, the first run that finds the hold empty presses at once.
    _pauseTime = 0;
}

// Works as a small cycle driven by the hold ratio. At 0 or below it counts down the pause and then
// presses; at TapPercent or above it lets go; in between it sends nothing and the last input
// stands. With a pause of 0.5 and frames of 0.25, an emptied hold waits two frames and is pressed
// again in the third.
void QaAutoTestTapSystem::OnRun() {
    const QaAutoTest& settings = Settings();
    if (!settings.UseAutoTap) return;
    // The stop is handled before the ratio is read, so the hold is released at whatever level it
    // has reached and no new press can follow in that frame.
    if (IsStopping()) {
        _pauseTime = 0;
        _tapHoldInputEvent->Add().IsHolding = false;
        CountActs();
        return;
    }
    const float ratio = _tapHold->Ratio();
    if (ratio <= 0) {
        if (_pauseTime > 0) {
            _pauseTime -= static_cast<float>(_host->DeltaTime());
        } else {
            // The pause is loaded at the press but counted down only in frames where the ratio is
            // 0 or below, so it mostly measures the time after the hold has drained, not the time
            // it is held.
            _pauseTime = settings.TapPauseSecs;
            _tapHoldInputEvent->Add().IsHolding = true;
            CountActs();
        }
    } else if (ratio >= settings.TapPercent) {
        // Sent again in every frame until the ratio falls below TapPercent, and each repeat counts
        // as an act.
        _tapHoldInputEvent->Add().IsHolding = false;
        CountActs();
    }
}

// ---- equipment ----

QaAutoTestStuffsPurchaseSystem::QaAutoTestStuffsPurchaseSystem()
    : QaAutoTestStuffsPurchaseSystem(platform::Random::Shared()) {}
// The generator is kept as a pointer and not owned, so one passed in must outlive the system. The
// default constructor passes the shared one.
QaAutoTestStuffsPurchaseSystem::QaAutoTestStuffsPurchaseSystem(platform::Random& random)
    : QaAutoTestBaseSystem(EQaAutoTestKind::StuffsPurchase), _random(&random) {}

void QaAutoTestStuffsPurchaseSystem::OnInit(shell::IContextForSystems& context) {
    shell::ServicesContext& services = context.Services();
    _stuffs = &services.Get<StuffsService>();
    _costs = &services.Get<StuffsCostService>();
    _states = &services.Get<StuffsPurchasingStateService>();
    _money = &services.Get<MoneyService>();
    _narrative = &services.Get<NarrativeService>();
}

// The comparison is <=, which is what lets a later item win a tie: prices 5, 3, 3 with all ready
// give index 2. If the spans differ in length, the extra entries of the longer one are ignored.
int QaAutoTestStuffsPurchaseSystem::PickCheapest(std::span<const double> prices, std::span<const bool> ready) {
    int chosen = -1;
    for (std::size_t i = 0; i < prices.size() && i < ready.size(); ++i)
        if (ready[i] && (chosen < 0 || prices[i] <= prices[static_cast<std::size_t>(chosen)])) chosen = static_cast<int>(i);
    return chosen;
}

// Prices are asked for the level to be reached, so the first one is lvl + 1. With lvl 4, money 100
// and prices 30, 40 and 50 for levels 5 to 7, the money left goes 70, then 30, and the third level
// does not fit: the result is 2. The caller's money is unchanged, as the parameter is a copy.
int QaAutoTestStuffsPurchaseSystem::BulkLevels(int lvl, int purchasable, double money,
                                               const std::function<double(int)>& priceOf) {
    int count = 0;
    for (int k = 1; k <= purchasable; ++k) {
        const double price = priceOf(lvl + k);
        if (price > money) break;
        money -= price;
        ++count;
    }
    return count;
}

// Adds at most one purchase command per frame. It first gathers prices and readiness for all ids,
// then sets the reserve aside, and only then chooses an item by the strategy.
void QaAutoTestStuffsPurchaseSystem::OnRun() {
    const QaAutoTest& settings = Settings();
    if (!settings.UseStuffsPurchase || _narrative->IsGoing()) return;
    constexpr int kIds = shell::StuffIdAndTypeExt::IdsCount;
    double sum = 0;
    for (int i = 0; i < kIds; ++i) {
        const auto id = static_cast<shell::EStuffId>(i);
        _prices[static_cast<std::size_t>(i)] = _costs->GetNextLvlCost(id);
        _ready[static_cast<std::size_t>(i)] = _states->IsPurchaseReady(id);
        sum += _prices[static_cast<std::size_t>(i)];
    }
    // The average covers every id, ready or not. With an average price of 200, StuffsCountReserve
    // at 2 and a balance of 1000, the reserve is 400 and 600 may be spent; a balance of exactly
    // 400 buys nothing.
    const double reserve = sum / kIds * settings.StuffsCountReserve;
    const double balance = _money->Money();
    if (reserve >= balance) return;
    const double spendable = balance - reserve;

    shell::EStuffId chosen{};
    if (settings.StuffsPurchaseStrat == StuffsPurchasingStrat::Random) {
        int count = 0;
        // Only items that are both ready and within the spendable sum enter the draw, packed at
        // the front of the array. Entries past count are leftovers from earlier frames and must
        // not be read.
        for (int i = 0; i < kIds; ++i)
            if (_ready[static_cast<std::size_t>(i)] && _prices[static_cast<std::size_t>(i)] <= spendable)
                _candidates[static_cast<std::size_t>(count++)] = static_cast<shell::EStuffId>(i);
        if (count == 0) return;
        chosen = _candidates[static_cast<std::size_t>(_random->Range(0, count))];
    } else {
        // The cheapest is picked without regard to the money. If even that one costs more than the
        // spendable sum, no ready item can fit, so the run ends.
        const int cheapest = PickCheapest(_prices, _ready);
        if (cheapest < 0 || _prices[static_cast<std::size_t>(cheapest)] > spendable) return;
        chosen = static_cast<shell::EStuffId>(cheapest);
    }

    // A single level needs no further price check, because both strategies have already compared
    // the next level's price with the spendable sum.
    int lvlCount = 1;
    // The bulk count is paid from the spendable sum and not the whole balance, so buying several
    // levels leaves the reserve untouched as well.
    if (settings.UseStuffsPurchaseBulk)
        lvlCount = BulkLevels(_stuffs->GetStuffLvl(chosen), _states->GetPurchasableLevelsCount(chosen), spendable,
                              [this](int lvl) { return static_cast<double>(_costs->GetLvlCost(lvl)); });
    StuffPurchaseCmd& cmd = _stuffPurchaseCmd->Add();
    cmd.Id = chosen;
    cmd.LvlCount = lvlCount;
    CountActs();
}

// ---- supplies and upgrades ----

QaAutoTestSuppliesPurchaseSystem::QaAutoTestSuppliesPurchaseSystem()
    : QaAutoTestSuppliesPurchaseSystem(platform::Random::Shared()) {}
QaAutoTestSuppliesPurchaseSystem::QaAutoTestSuppliesPurchaseSystem(platform::Random& random)
    : QaAutoTestBaseSystem(EQaAutoTestKind::SuppliesPurchase), _random(&random) {}

void QaAutoTestSuppliesPurchaseSystem::OnInit(shell::IContextForSystems& context) {
    _supplies = &context.Services().Get<SuppliesService>();
    _upgrades = &context.Services().Get<UpgradesService>();
    // Each id enters a list at most once per pass, so this capacity is enough and the per-frame
    // filling need not allocate again.
    _supplyCandidates.reserve(static_cast<std::size_t>(_supplies->IdsCount()));
    _upgradeCandidates.reserve(static_cast<std::size_t>(_upgrades->IdsCount()));
}

bool QaAutoTestSuppliesPurchaseSystem::IsSupplyBuyable(shell::ESupplyId id) const {
    // A supply that is already going is refused unless IsPurchaseGoingSupplies is set; being ready
    // for a single purchase is required in both cases.
    return _supplies->IsPurchaseSingleReady(id) && (Settings().IsPurchaseGoingSupplies || !_supplies->IsGoing(id));
}

bool QaAutoTestSuppliesPurchaseSystem::IsUpgradeBuyable(shell::EUpgradeId id) const {
    return _upgrades->IsPurchaseReady(id).IsReady;
}

// Collects the buyable ids and draws one with equal chance. The size is passed as an exclusive
// upper bound, so every index is valid. On false, id is left as it was and no number is drawn.
bool QaAutoTestSuppliesPurchaseSystem::TryRandomSupply(shell::ESupplyId& id) {
    _supplyCandidates.clear();
    for (int i = 0; i < _supplies->IdsCount(); ++i)
        if (IsSupplyBuyable(static_cast<shell::ESupplyId>(i))) _supplyCandidates.push_back(static_cast<shell::ESupplyId>(i));
    if (_supplyCandidates.empty()) return false;
    id = _supplyCandidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(_supplyCandidates.size())))];
    _supplyCandidates.clear();
    return true;
}

bool QaAutoTestSuppliesPurchaseSystem::TryRandomUpgrade(shell::EUpgradeId& id) {
    _upgradeCandidates.clear();
    for (int i = 0; i < _upgrades->IdsCount(); ++i)
        if (IsUpgradeBuyable(static_cast<shell::EUpgradeId>(i)))
            _upgradeCandidates.push_back(static_cast<shell::EUpgradeId>(i));
    if (_upgradeCandidates.empty()) return false;
    id = _upgradeCandidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(_upgradeCandidates.size())))];
    _upgradeCandidates.clear();
    return true;
}

void QaAutoTestSuppliesPurchaseSystem::BuySupply(shell::ESupplyId id) {
    SupplyPurchaseCmd& cmd = _supplyPurchaseCmd->Add();
    cmd.Id = id;
    cmd.IsUse = true;
    CountActs();
}

void QaAutoTestSuppliesPurchaseSystem::BuyUpgrade(shell::EUpgradeId id) {
    _upgradePurchaseCmd->Add().Id = id;
    CountActs();
}

// Makes at most one purchase per frame, whichever strategy is set. Readiness is asked afresh each
// time, so nothing is remembered from one frame to the next.
void QaAutoTestSuppliesPurchaseSystem::OnRun() {
    const QaAutoTest& settings = Settings();
    if (!settings.UseSuppliesPurchase) return;
    shell::ESupplyId supply{};
    shell::EUpgradeId upgrade{};
    switch (settings.SuppliesPurchaseStrat) {
        case SuppliesPurchasingStrat::Random: {
            const bool hasSupply = TryRandomSupply(supply);
            const bool hasUpgrade = TryRandomUpgrade(upgrade);
            if (hasSupply && hasUpgrade) {
                // The coin is tossed between the two drawn items, not over all candidates. With
                // nine supplies and one upgrade buyable, the upgrade is bought half the time and
                // each supply one time in eighteen.
                if (_random->Range(0, 2) == 0)
                    BuySupply(supply);
                else
                    BuyUpgrade(upgrade);
            } else if (hasSupply) {
                BuySupply(supply);
            } else if (hasUpgrade) {
                BuyUpgrade(upgrade);
            }
            return;
        }
        case SuppliesPurchasingStrat::SuppliesRandom:
            if (TryRandomSupply(supply)) BuySupply(supply);
            return;
        case SuppliesPurchasingStrat::UpgradesRandom:
            if (TryRandomUpgrade(upgrade)) BuyUpgrade(upgrade);
            return;
        case SuppliesPurchasingStrat::CustomPriorities:
            // The list is walked from the top in every frame and the first buyable entry wins. An
            // entry that can't be bought now is passed over, so the bot buys something lower down
            // instead of saving for it.
            for (const PriorityElement& element : settings.SuppliesPriorityList) {
                if (element.IsSupplyType() && IsSupplyBuyable(element.SupplyId)) {
                    BuySupply(element.SupplyId);
                    return;
                }
                if (element.IsUpgradeType() && IsUpgradeBuyable(element.UpgradeId)) {
                    BuyUpgrade(element.UpgradeId);
                    return;
                }
            }
            return;
    }
}

// ---- the kinds whose features come later ----

QaAutoTestDonatePurchaseSystem::QaAutoTestDonatePurchaseSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::DonatePurchase) {}

void QaAutoTestDonatePurchaseSystem::OnInit(shell::IContextForSystems& context) {
    _offers = &context.Services().Get<DonateOffersService>();
}

void QaAutoTestDonatePurchaseSystem::Buy(shell::EDonateId id) {
    DonateRequestCmd& cmd = _requestCmd->Add();
    cmd.Id = id;
    cmd.CbVisualLoadingEnd = nullptr;
    CountActs();
}

// The start frame works from the list of active offers, since those may have had their first show
// before the bot was running; later frames rely on the first-show events alone.
void QaAutoTestDonatePurchaseSystem::OnRun() {
    if (!Settings().IsBuyAllDonates) return;
    if (IsStarting()) {
        for (const DonateOfferDesc& desc : _offers->ActiveOffers()) {
            const shell::EDonateOfferState state = _offers->GetState(desc);
            if (state == shell::EDonateOfferState::Going || state == shell::EDonateOfferState::LastChance) Buy(desc.DonateId);
        }
        // Leaving here keeps the two sources apart: an active offer first shown in the start frame
        // would otherwise be requested twice.
        return;
    }
    for (const DonateOfferFirstShownEvent& shown : _firstShownEvent) Buy(shown.Desc.DonateId);
}

QaAutoTestBoostsSystem::QaAutoTestBoostsSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::Boosts) {}

void QaAutoTestBoostsSystem::OnInit(shell::IContextForSystems& context) {
    _adBoosts = &context.Services().Get<AdBoostsService>();
}

void QaAutoTestBoostsSystem::OnRun() {
    if (!Settings().UseAdBoosts) return;
    if (IsStarting()) {
        // At the start a boost that is already off may send no further end event, so its state is
        // asked directly. Without this the chain of end and watch would never begin for it.
        if (!_adBoosts->IsPassiveBoostGoing()) Watch(shell::EAdId::AdPassiveBoost);
        if (!_adBoosts->IsTapBoostGoing()) Watch(shell::EAdId::AdTapBoost);
        // A boost that ended in this same frame is covered by the state checks above, so its end
        // event is not read as well; that would watch the video twice.
        return;
    }
    for (const AdBoostEndedEvent& ended : _endedEvent)
        Watch(ended.IsTapBoost ? shell::EAdId::AdTapBoost : shell::EAdId::AdPassiveBoost);
}

void QaAutoTestBoostsSystem::Watch(shell::EAdId ad) {
    _adWatchedEvent->AddNextFrame().Id = ad;
    CountActs();
}

QaAutoTestAdOffersPickupSystem::QaAutoTestAdOffersPickupSystem()
    : QaAutoTestAdOffersPickupSystem(platform::Random::Shared()) {}
QaAutoTestAdOffersPickupSystem::QaAutoTestAdOffersPickupSystem(platform::Random& random)
    : QaAutoTestBaseSystem(EQaAutoTestKind::AdOffersPickup), _random(&random) {}

// For each offer created this frame, the probability list is searched for the first usable entry
// of the same id, and that entry alone decides.
void QaAutoTestAdOffersPickupSystem::OnRun() {
    QaAutoTest& settings = Settings();
    if (!settings.UseAdOffersPickup) return;
    for (const ShortOfferCreatedEvent& created : _offerCreatedEvent) {
        for (const OfferProbabilityData& entry : settings.AdOffersPickupProbabilities) {
            // Without the test for a positive value, a draw of exactly 0 would take an offer whose
            // probability is 0. Such entries are skipped, not treated as a refusal, so a later
            // entry of the same id can still apply.
            if (entry.OfferId != created.Id || !(entry.Probability > 0)) continue;
            if (_random->Value() <= entry.Probability) {
                try {
                    // The conversion comes before either signal is added. When it throws, the
                    // offer is neither counted as watched nor removed.
                    const shell::EAdId ad = shell::OfferIdExtensions::ToAd(created.Id);
                    _adWatchedEvent->AddNextFrame().Id = ad;
                    _offerRemoveCmd->AddNextFrame().Id = created.Id;
                    CountActs(2);
                } catch (const std::out_of_range&) {
                    // An offer without a video is not taken here.
                }
            }
            // One draw per offer, won or lost. With entries of 0.5 and 1 for the same id, a draw
            // of 0.7 leaves the offer alone and the second entry is never reached.
            break;
        }
    }
}

// ---- tasks ----

QaAutoTestTasksCompleteSystem::QaAutoTestTasksCompleteSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::TasksComplete) {}

void QaAutoTestTasksCompleteSystem::OnInit(shell::IContextForSystems& context) {
    _tasks = &context.Services().Get<TasksService>();
    _pending = {};
}

// Asked both when a task is noted and again when it is completed a frame later, so a slot that was
// emptied or given another type of task in between is judged by what it holds then.
bool QaAutoTestTasksCompleteSystem::ShouldComplete(int slot) const {
    if (!_tasks->IsSlotFilled(slot)) return false;
    const QaAutoTest& settings = Settings();
    switch (_tasks->GetTaskType(slot)) {
        case shell::ETaskType::TapsCount: return settings.IsAutoCompleteTapTask;
        case shell::ETaskType::AdPassiveBoost:
        case shell::ETaskType::AdTapBoost: return settings.IsAutoCompleteWatchBoostAdsTask;
        default: return false;
    }
}

// Sends only what is missing: a target of 50 with progress 20 gives a delta of 30. A task already
// at or past its target gets no command and counts no act.
void QaAutoTestTasksCompleteSystem::Complete(int slot, bool isNextFrame) {
    const float delta = _tasks->GetTargetProgress(slot) - _tasks->GetProgress(slot);
    if (delta <= 0) return;
    TaskChangeProgressCmd& cmd = isNextFrame ? _changeProgressCmd->AddNextFrame() : _changeProgressCmd->Add();
    cmd.Slot = slot;
    cmd.ProgressDelta = delta;
    CountActs();
}

void QaAutoTestTasksCompleteSystem::OnRun() {
    // The tasks made last frame have their targets now; their progress is applied this frame,
    // as a command added for this frame last frame would be.
    for (std::size_t slot = 0; slot < _pending.size(); ++slot) {
        if (!_pending[slot]) continue;
        // Cleared before the check, so a noted slot gets one attempt even if it no longer
        // qualifies. This loop must also stay ahead of the one that notes new tasks, or those
        // would be completed before their targets are set.
        _pending[slot] = false;
        if (ShouldComplete(static_cast<int>(slot))) Complete(static_cast<int>(slot), false);
    }
    // Tasks that were there before the start have no creation event to react to, so all slots are
    // scanned once.
    if (IsStarting()) {
        for (int slot = 0; slot < _tasks->SlotsCount(); ++slot)
            if (ShouldComplete(slot)) Complete(slot, true);
        return;
    }
    // Only notes the slot. The range check protects the fixed three-place array from a slot number
    // outside it.
    for (const TaskCreatedEvent& created : _createdEvent)
        if (created.Slot >= 0 && created.Slot < static_cast<int>(_pending.size()) && ShouldComplete(created.Slot))
            _pending[static_cast<std::size_t>(created.Slot)] = true;
}

// ---- relocation ----

QaAutoTestRelocationSystem::QaAutoTestRelocationSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::Relocation) {}

void QaAutoTestRelocationSystem::OnInit(shell::IContextForSystems& context) { _area = &context.Services().Get<AreaService>(); }

// No settings switch is read here: while the bot runs, this kind is active. The move and the
// closing of the reward screen are independent, and both can happen in one frame.
void QaAutoTestRelocationSystem::OnRun() {
    if (_area->IsRelocAvailable()) {
        _relocateCmd->Add();
        CountActs();
    }
    if (HideIfShown<UiAreaRewardScreen>(_screenShownEvent, _screenHideCmd)) CountActs();
}

// ---- screens ----

QaAutoTestScreenHideSystem::QaAutoTestScreenHideSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::ScreenHide) {}

void QaAutoTestScreenHideSystem::OnInit(shell::IContextForSystems& context) {
    _narrative = &context.Services().Get<NarrativeService>();
}

// Also without a switch of its own. The checks are separate ifs, so several screens shown in the
// same frame are all closed.
void QaAutoTestScreenHideSystem::OnRun() {
    if (_narrative->IsGoing()) {
        _narrativeNextCmd->Add();
        CountActs();
    }
    if (HideIfShown<UiNoAdsFullScreen>(_screenShownEvent, _screenHideCmd)) CountActs();
    if (HideIfShown<UiNoAdsInterScreen>(_screenShownEvent, _screenHideCmd)) CountActs();
    if (shell::EventExtensions::IsShown<UiPromoScreen>(_screenShownEvent)) {
        // Answered as its later button does: a bare hide would leave the restart offer
        // waiting for an answer for ever. The promo's system runs before this one, so the
        // answer is for the next frame.
        Hide<UiPromoScreen>(_screenHideCmd);
        _promoDeclineCmd->AddNextFrame();
        CountActs(2);
    }
    // Two signals are needed here as well, the hide and the notice that the popup was closed, but
    // unlike the promo's answer the notice goes out in this frame.
    if (shell::EventExtensions::IsShown<UiRaceScreen>(_screenShownEvent)) {
        Hide<UiRaceScreen>(_screenHideCmd);
        _racePopupClosedCmd->Add();
        CountActs(2);
    }
}

// ---- time away ----

QaAutoTestOfflineSystem::QaAutoTestOfflineSystem() : QaAutoTestBaseSystem(EQaAutoTestKind::Offline) {}

void QaAutoTestOfflineSystem::OnInit(shell::IContextForSystems& context) {
    _area = &context.Services().Get<AreaService>();
    // After a new Init the current area may trigger the time away once more.
    _isAreaDone = false;
}

void QaAutoTestOfflineSystem::OnRun() {
    const QaAutoTest& settings = Settings();
    if (!settings.UseAutoOffline) return;
    // Cleared before the progress test below, so the new area is already judged in the frame of
    // the move.
    if (!_relocatedEvent->IsEmpty()) _isAreaDone = false;
    if (HideIfShown<UiOfflineBoostScreen>(_screenShownEvent, _screenHideCmd)) CountActs();
    if (shell::EventExtensions::IsShown<UiOfflineIncomeScreen>(_screenShownEvent)) {
        // Exactly one answer is given: with the multiplier on, the take-for-ad command is sent and
        // no hide is added here; otherwise the screen is just closed.
        if (settings.UseOfflineRewardMultiplier)
            _takeForAdCmd->Add();
        else
            Hide<UiOfflineIncomeScreen>(_screenHideCmd);
        CountActs();
    }
    // The flag is what makes this happen once: progress stays at or above the trigger after it is
    // reached, and without the flag time away would be added in every following frame.
    if (!_isAreaDone && _area->IsCurrProgressBiggerOrEqualThan(_area->Area(), settings.AreaProgressOfflineTrigger)) {
        _offlineTimePassedEvent->AddNextFrame().Secs = settings.OfflineDurationSecs;
        _isAreaDone = true;
        CountActs();
    }
}

// ---- rewards ----

QaAutoTestRewardsTakeSystem::QaAutoTestRewardsTakeSystem() : QaAutoTestRewardsTakeSystem(platform::Random::Shared()) {}
QaAutoTestRewardsTakeSystem::QaAutoTestRewardsTakeSystem(platform::Random& random)
    : QaAutoTestBaseSystem(EQaAutoTestKind::RewardsTake), _random(&random) {}

void QaAutoTestRewardsTakeSystem::OnInit(shell::IContextForSystems& context) {
    _subs = &context.Services().Get<SubsService>();
    _tasks = &context.Services().Get<TasksService>();
    // Neither a stage request nor an opened gift is carried over a new Init.
    _stageAskFrames = 0;
    _isGiftActive = false;
}

void QaAutoTestRewardsTakeSystem::OnRun() {
    const QaAutoTest& settings = Settings();
    // Every completed slot is handled in the same frame. A slot still awaiting setup is passed
    // over before its completion is even asked.
    if (settings.IsAutoTakeTasksRewards)
        for (int slot = 0; slot < _tasks->SlotsCount(); ++slot)
            if (_tasks->IsSlotFilled(slot) && !_tasks->IsAwaitingSetup(slot) && _tasks->IsCompleted(slot)) {
                _takeRewardCmd->AddNextFrame().Slot = slot;
                CountActs();
            }
    if (settings.IsAutoTakeSubsRewards) TakeStage();
    if (settings.IsAutoTakeGifts) TakeGifts();
}

// Keeps one flag between frames: set when a gift offer is accepted, cleared when the gift screen
// shows or the bot stops. While it is set, each frame either taps the icon again or closes the
// screen, counting one act.
void QaAutoTestRewardsTakeSystem::TakeGifts() {
    // Dropping the gift at the stop keeps a later start from tapping an icon for an offer accepted
    // in the earlier run.
    if (IsStopping()) {
        _isGiftActive = false;
        return;
    }
    if (_isGiftActive) {
        if (shell::EventExtensions::IsShown<UiGiftScreen>(_screenShownEvent)) {
            // The screen pays the plain gift when it goes without an answer.
            Hide<UiGiftScreen>(_screenHideCmd);
            _isGiftActive = false;
        } else {
            _iconTappedEvent->AddNextFrame().Id = shell::EIconId::Gift;
        }
        CountActs();
    }
    const float chance = Settings().AutoTakeGiftsChance;
    for (const ShortOfferCreatedEvent& created : _offerCreatedEvent) {
        // The order of the tests matters: other offers and a chance of 0 are rejected before a
        // number is drawn. With a chance of 0.25, a draw of 0.2 accepts the gift and 0.3 leaves
        // it.
        if (created.Id != shell::EOfferId::Gift || !(chance > 0) || _random->Value() > chance) continue;
        _isGiftActive = true;
        _iconTappedEvent->AddNextFrame().Id = shell::EIconId::Gift;
        CountActs();
    }
}

// The shown screen is tested first, so it is answered at once even while the wait is counting.
// Only when there is neither a screen nor a wait is a full stage asked for.
void QaAutoTestRewardsTakeSystem::TakeStage() {
    if (shell::EventExtensions::IsShown<UiSubsStageRewardScreen>(_screenShownEvent)) {
        // As the screen's collect button: the stage moves on and its reward is paid once.
        _nextStageConfirmCmd->AddNextFrame();
        // With enabledRvReward false, the reward is requested without that option.
        _applyStageRewardCmd->AddNextFrame().enabledRvReward = false;
        Hide<UiSubsStageRewardScreen>(_screenHideCmd);
        CountActs(3);
        // Ends the wait early, so the next full stage can be asked for from the following frame.
        _stageAskFrames = 0;
    } else if (_stageAskFrames > 0) {
        // Asked: the screen shows within a frame or two. One ask per showing, so a stage is
        // never confirmed twice; asked again only if no screen came.
        --_stageAskFrames;
    } else if (_subs->IsStageFull()) {
        _nextStageCmd->AddNextFrame();
        CountActs();
        // The wait drops by one in each run without the screen. Set to 30 in frame N, it reaches 0
        // in frame N + 30, and a new request can go out in frame N + 31 at the earliest.
        _stageAskFrames = kStageAskFrames;
    }
}

}  // namespace tapcast::features
