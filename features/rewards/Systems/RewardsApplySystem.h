#pragma once
// Applies every pending reward command at the start of the main group's run, first of its
// systems, and reports each applied one as a RewardAppliedEvent for the rest of the frame.
// A command that cannot be applied is dropped with an error line and raises no event; every
// command visited leaves the pool, so nothing is applied twice.

#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketChangedEvent.h"
#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/supplies/Commands/SupplyApplyCmd.h"
#include "features/supplies/Commands/SupplyUseCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffSpecialOfferId.h"

namespace tapcast::features {

class AdSkipTicketService;
class GoldService;
class MoneyService;
class SubsService;
class SuppliesService;

class RewardsApplySystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The item of a special-offer id, by equal number; an unknown number logs and gives House.
    static shell::EStuffId GetStuffId(shell::EStuffSpecialOfferId id);

private:
    // Throws std::invalid_argument naming the first class in the tree that has no rule, so
    // such a reward is refused before any part of it is applied.
    static void RequireSupported(const shell::IRewardFixed& reward);

    void Apply(const shell::IRewardFixed& reward, shell::ESource source);

    plix::Pool<RewardApplyCmd, plix::Consume, plix::NotOneFrame> _applyCmd{this};
    plix::Pool<RewardAppliedEvent, plix::Produce> _appliedEvent{this};
    plix::Pool<shell::MoneyChangedEvent, plix::Produce> _moneyChangedEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Produce> _goldChangedEvent{this};
    plix::Pool<SubsChangedEvent, plix::Produce> _subsChangedEvent{this};
    plix::Pool<AdSkipTicketChangedEvent, plix::Produce> _adSkipTicketChangedEvent{this};
    plix::Pool<SupplyUseCmd, plix::Produce> _supplyUseCmd{this};
    plix::Pool<SupplyApplyCmd, plix::Produce> _supplyApplyCmd{this};
    plix::Pool<AdBoostStartCmd, plix::Produce> _adBoostStartCmd{this};
    plix::Pool<FireboostStartCmd, plix::Produce> _fireboostStartCmd{this};
    plix::Pool<StuffPurchaseCmd, plix::Produce> _stuffPurchaseCmd{this};

    MoneyService* _money = nullptr;
    GoldService* _gold = nullptr;
    SubsService* _subs = nullptr;
    SuppliesService* _supplies = nullptr;
    AdSkipTicketService* _adSkipTickets = nullptr;
};

}  // namespace tapcast::features
