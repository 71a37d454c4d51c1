#pragma once
// The life cycle of the purchase offers, nine systems of the main group that talk only through
// the offer signals and keep each offer's state, seconds and trigger token in
// DonateOffersService, so every state is saved and taken up again at the next start:
//   created (first fill, relocation) -> WaitTrigger -> Delay -> WaitFirstShown -> Going
//   -> LastChance (with last chance on) -> removed; a purchase, a replacement by a newer offer
//   of the same kind, or a relocation away removes an offer in any of them.
// Each keeps in memory only lists of keys, rebuilt from the saved states at init.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "features/donate-offers-core/Commands/DonateOfferCreateCmd.h"
#include "features/donate-offers-core/Commands/DonateOfferRemoveCmd.h"
#include "features/donate-offers-core/Commands/DonateOfferScreenShowCmd.h"
#include "features/donate-offers-core/Events/DonateOfferCreatedEvent.h"
#include "features/donate-offers-core/Events/DonateOfferDelayDoneEvent.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/donate-offers-core/Events/DonateOfferLastChanceShowEvent.h"
#include "features/donate-offers-core/Events/DonateOfferRemovedEvent.h"
#include "features/donate-offers-core/Events/DonateOfferScreenHiddenEvent.h"
#include "features/donate-offers-core/Events/DonateOfferScreenShownEvent.h"
#include "features/donate-offers-core/Events/DonateOfferTimeoutEvent.h"
#include "features/donate-offers-core/Events/DonateOfferTriggerDoneEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "features/triggers/Commands/TriggerRemoveCmd.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/EDonateOfferState.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AreaRelocatedEvent.h"

namespace tapcast::shell {
class IContextForSystems;
class ITimer;
class ScreensService;
}  // namespace tapcast::shell

namespace tapcast::features {

class AreaService;
class ConfigDonates;
class DonateOffersService;
class TriggersService;

// What every life-cycle system takes at init.
class DonateOfferSystemBase : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) final;

protected:
    virtual void OnInit(shell::IContextForSystems& context) = 0;
    // Takes up every active offer in `state` into `list`, logging each one.
    void RestoreInState(shell::EDonateOfferState state, std::vector<DonateOfferDesc>& list) const;
    static void Drop(std::vector<DonateOfferDesc>& list, const DonateOfferDesc& desc);
    static bool Holds(const std::vector<DonateOfferDesc>& list, const DonateOfferDesc& desc);

    DonateOffersService* _offers = nullptr;
    const ConfigDonates* _config = nullptr;
};

// Removal on purchase: a reward of an offer's product, or of a track of a triple offer,
// removes the offer in the frame the reward is applied.
class DonateOfferPurchasedSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems&) override {}

private:
    plix::Pool<RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<DonateOfferRemoveCmd, plix::Produce> _removeCmd{this};
};

// The first fill (the starting area's offers, then the global ones) and, at each relocation,
// the swap of the old area's offers for the new area's.
class DonateOfferAreaSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems& context) override;

private:
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _relocatedEvent{this};
    plix::Pool<DonateOfferCreateCmd, plix::Produce> _createCmd{this};
    plix::Pool<DonateOfferRemoveCmd, plix::Produce> _removeCmd{this};
    AreaService* _area = nullptr;
    std::vector<DonateOfferDesc> _copy;  // the active offers while the area's are removed
};

// Executes the creations of a frame, then its removals.
class DonateOfferCreateRemoveSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems&) override {}

private:
    plix::Pool<DonateOfferCreateCmd, plix::Consume> _createCmd{this};
    plix::Pool<DonateOfferRemoveCmd, plix::Consume> _removeCmd{this};
    plix::Pool<DonateOfferCreatedEvent, plix::Produce> _createdEvent{this};
    plix::Pool<DonateOfferRemovedEvent, plix::Produce> _removedEvent{this};
};

// WaitTrigger: each offer's trigger rule runs under a saved token; when it settles (with or
// without success) the offer moves on.
class DonateOfferTriggerSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems& context) override;

private:
    void CreateTrigger(const DonateOfferDesc& desc, std::int32_t token);
    void DropPair(const DonateOfferDesc& desc);

    plix::Pool<DonateOfferCreatedEvent, plix::Consume> _createdEvent{this};
    plix::Pool<DonateOfferRemovedEvent, plix::Consume> _removedEvent{this};
    plix::Pool<TriggerDoneEvent, plix::Consume> _triggerDoneEvent{this};
    plix::Pool<TriggerCreateCmd, plix::Produce> _triggerCreateCmd{this};
    plix::Pool<TriggerRemoveCmd, plix::Produce> _triggerRemoveCmd{this};
    plix::Pool<DonateOfferTriggerDoneEvent, plix::Produce> _triggerDoneOfferEvent{this};
    TriggersService* _triggers = nullptr;
    std::unordered_map<DonateOfferDesc, std::int32_t> _offerToTriggerToken;
    std::unordered_map<std::int32_t, DonateOfferDesc> _triggerTokenToOffer;
};

// Delay: the seconds between the rule's end and readiness, counted also while the game is
// closed (one timer of the time service for every delayed offer).
class DonateOfferDelaySystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems& context) override;

private:
    plix::Pool<DonateOfferTriggerDoneEvent, plix::Consume> _triggerDoneEvent{this};
    plix::Pool<DonateOfferRemovedEvent, plix::Consume> _removedEvent{this};
    plix::Pool<DonateOfferDelayDoneEvent, plix::Produce> _delayDoneEvent{this};
    std::vector<DonateOfferDesc> _delayedOffers;
    shell::ITimer* _timer = nullptr;
};

// WaitFirstShown: asks every frame for the screen of the offer that became ready last until
// it has been shown once.
class DonateOfferFirstShowSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems& context) override;

private:
    plix::Pool<DonateOfferDelayDoneEvent, plix::Consume> _delayDoneEvent{this};
    plix::Pool<DonateOfferRemovedEvent, plix::Consume> _removedEvent{this};
    plix::Pool<DonateOfferScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<DonateOfferFirstShownEvent, plix::Produce> _firstShownEvent{this};
    plix::Pool<DonateOfferScreenShowCmd, plix::ProduceNextFrame> _screenShowCmd{this};
    std::vector<DonateOfferDesc> _pendedOffers;
};

// Going: the running time counted down in one-second ticks of play (the frame clock); with
// IsReplaceOffers a first show removes the running offers of its kind.
class DonateOfferTimeoutSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems& context) override;

private:
    plix::Pool<DonateOfferFirstShownEvent, plix::Consume> _firstShownEvent{this};
    plix::Pool<DonateOfferRemovedEvent, plix::Consume> _removedEvent{this};
    plix::Pool<DonateOfferTimeoutEvent, plix::Produce> _timeoutEvent{this};
    plix::Pool<DonateOfferRemoveCmd, plix::ProduceNextFrame> _removeCmd{this};
    std::vector<DonateOfferDesc> _goingOffers;
    // Restored running offers whose time had already run out: they time out in the first frame.
    std::vector<DonateOfferDesc> _timedOutAtRestore;
    double _nextTimerChangeTime = 0;
};

// LastChance: a timed-out offer's screen once more, then the last-chance screen, then removal.
class DonateOfferLastShowSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems& context) override;

private:
    plix::Pool<DonateOfferTimeoutEvent, plix::Consume> _timeoutEvent{this};
    plix::Pool<DonateOfferRemovedEvent, plix::Consume> _removedEvent{this};
    plix::Pool<DonateOfferScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<DonateOfferScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};
    plix::Pool<RewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<DonateOfferScreenShowCmd, plix::ProduceNextFrame> _offerScreenShowCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};
    plix::Pool<DonateOfferLastChanceShowEvent, plix::Produce> _lastChanceShowEvent{this};
    plix::Pool<DonateOfferRemoveCmd, plix::Produce, plix::ProduceNextFrame> _removeCmd{this};
    bool IsBoughtThisFrame(const DonateOfferDesc& desc) const;

    shell::ScreensService* _screens = nullptr;
    bool _shouldRun = false;
    std::vector<DonateOfferDesc> _pendedLastShowOffers;
    std::vector<DonateOfferDesc> _pendedLastChanceOffers;
    std::optional<DonateOfferDesc> _lastChanceDesc;
};

// Removal on time-out while last chance is off.
class DonateOfferRemoveOnTimeoutSystem final : public DonateOfferSystemBase {
public:
    void Run() override;

protected:
    void OnInit(shell::IContextForSystems& context) override;

private:
    plix::Pool<DonateOfferTimeoutEvent, plix::Consume> _timeoutEvent{this};
    plix::Pool<DonateOfferRemoveCmd, plix::ProduceNextFrame> _removeCmd{this};
    bool _shouldRun = false;
};

}  // namespace tapcast::features
