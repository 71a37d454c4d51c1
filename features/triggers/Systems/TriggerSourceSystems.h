#pragma once
// The kinds fed by one event or service value of another feature each. An event is seen when
// it is live at the kind's place in the frame: one added later in the frame never is.

#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/triggers/Configs/TriggerLeafKinds.h"
#include "features/triggers/Systems/TriggerBaseSystem.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::features {

class AreaService;
class DonateService;

// Adds the number of live AdWatchedEvent entries, whatever their placement.
class TriggerAdWatchedCountSystem final : public TriggerBaseSystem<TriggerAdWatchedCount> {
protected:
    void InitImpl(shell::IContextForSystems&) override {}
    void OnAfterCreated(Data& data, bool isLoaded) override;
    void RunImpl() override;

private:
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
};

// 1 once the configured product was bought.
class TriggerDonatePurchasedSystem final : public TriggerBaseSystem<TriggerDonatePurchased> {
protected:
    void InitImpl(shell::IContextForSystems&) override {}
    void OnAfterCreated(Data& data, bool isLoaded) override;
    void RunImpl() override;

private:
    plix::Pool<shell::DonateDoneEvent, plix::Consume> _donateDoneEvent{this};
};

// The dollar total of the purchases, read in frames with a purchase (it includes that one).
class TriggerDonatedSumSystem final : public TriggerBaseSystem<TriggerDonatedSum> {
protected:
    void InitImpl(shell::IContextForSystems& context) override;
    void OnAfterCreated(Data& data, bool isLoaded) override;
    void RunImpl() override;

private:
    plix::Pool<shell::DonateDoneEvent, plix::Consume> _donateDoneEvent{this};
    DonateService* _donateService = nullptr;
};

// 1 once an offer of the configured kind was shown for the first time.
class TriggerOfferShownSystem final : public TriggerBaseSystem<TriggerOfferShown> {
protected:
    void InitImpl(shell::IContextForSystems&) override {}
    void OnAfterCreated(Data& data, bool isLoaded) override;
    void RunImpl() override;

private:
    plix::Pool<DonateOfferFirstShownEvent, plix::Consume> _donateOfferShownEvent{this};
};

// The area's cached progress, read in frames in which money changed.
class TriggerAreaProgressSystem final : public TriggerBaseSystem<TriggerAreaProgress> {
protected:
    void InitImpl(shell::IContextForSystems& context) override;
    void OnAfterCreated(Data& data, bool isLoaded) override;
    void RunImpl() override;

private:
    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
    AreaService* _areaService = nullptr;
};

// The item's level after each purchase of it (the later of two in one frame wins). The last
// trigger kind of the frame: its first run after each start also drops the saved entries of
// rules nobody re-created.
class TriggerItemUpgradeSystem final : public TriggerBaseSystem<TriggerItemUpgrade> {
public:
    void Run() override;

protected:
    void InitImpl(shell::IContextForSystems&) override {}
    void OnAfterCreated(Data& data, bool isLoaded) override;
    void RunImpl() override;

private:
    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    bool _isSavedSwept = false;
};

}  // namespace tapcast::features
