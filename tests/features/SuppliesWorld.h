#pragma once
// Supplies and the fireboost over real services (money, gold, subscribers, areas, income),
// with their systems (the fireboost gift offers included), passive pay, the income chain and the time system run frame by frame
// in their main-group order. Time away is handed in as the offline system would hand it.

#include <functional>
#include <memory>
#include <vector>

#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/fireboost/Systems/FireboostGiftGenSystem.h"
#include "features/fireboost/Systems/FireboostSystem.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/income/Systems/IncomeSystem.h"
#include "features/money/Systems/MoneyPassiveSystem.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/area/Services/AreaService.h"
#include "features/supplies/Commands/SupplyApplyCmd.h"
#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/supplies/Commands/SupplyUseCmd.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyPurchasedEvent.h"
#include "features/supplies/Events/SupplyTimeoutEvent.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/supplies/Systems/SuppliesApplySystem.h"
#include "features/supplies/Systems/SuppliesBulkSwitchSystem.h"
#include "features/supplies/Systems/SuppliesPurchaseSystem.h"
#include "features/supplies/Systems/SuppliesUseSystem.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/time/TimeSystem.h"
#include "platform/frame/FrameHost.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {

// What the systems added in one frame.
struct SuppliesFrame {
    std::vector<SupplyPurchasedEvent> purchased;
    std::vector<shell::ESupplyId> used;
    std::vector<SupplyAppliedEvent> applied;
    std::vector<shell::ESupplyId> timeouts;
    std::vector<FireboostStartCmd> fireboostStarts;
    std::vector<bool> fireboostChanges;  // IsGoing of each state event
    std::vector<shell::MoneyChangedEvent> money;
    std::vector<int> goldDeltas;
    std::vector<float> subsDeltas;
    std::vector<shell::ESoundType> sounds;
    int shopShows = 0;  // donation shop screens asked for
    std::vector<ShortOfferCreateCmd> shortOffers;
};

// The supplies of the tests: 5 in bulk; 10 gold single, 40 bulk; boosts of 60 s (hold, tap
// x2) and 300 s (passive x3); a fireboost x4 (+0.5 per area) for 100 s; rewinds of 5, 10
// and 30 % of the area price.
std::shared_ptr<ConfigSupplies> TestSuppliesConfig();

class SuppliesWorld {
public:
    static constexpr double kDelta = 0.25;  // exact in binary

    SuppliesWorld();
    ~SuppliesWorld();

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    shell::ModelsContext& Models() { return contexts.Models(); }
    shell::ModelGame& Game() { return *contexts.Models().Game; }

    // Builds the services and initialises the systems over the current configs and save.
    void Start();
    // Runs one frame: `add` puts this frame's commands in, then the systems run in order;
    // `read` sees the pools before the frame ends.
    SuppliesFrame Frame(const std::function<void(plix::PlixSignalsContext&)>& add = {},
                        const std::function<void(plix::PlixSignalsContext&)>& read = {});
    // Runs frames for that many seconds of play; returns them merged.
    SuppliesFrame Play(double secs);
    // A frame in which the offline system hands in `secs` seconds away; the time system
    // applies them at its end, so they count from the next frame on.
    SuppliesFrame Away(double secs);

    SuppliesFrame Purchase(shell::ESupplyId id, bool isUse = false);
    SuppliesFrame Use(shell::ESupplyId id);
    SuppliesFrame Apply(shell::ESupplyId id, float value, float duration);
    SuppliesFrame StartFireboost(float mult, float duration);

    SuppliesService& Supplies() { return services->Get<SuppliesService>(); }
    FireboostService& Fireboost() { return services->Get<FireboostService>(); }
    IncomeService& Income() { return services->Get<IncomeService>(); }
    AreaService& Area() { return services->Get<AreaService>(); }
    NarrativeService& Narrative() { return services->Get<NarrativeService>(); }
    plix::PlixSignalsContext& Signals() { return signals; }

private:
    platform::FrameHost host;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    MoneyPassiveSystem passive;
    FireboostGiftGenSystem giftGen;
    SuppliesBulkSwitchSystem bulkSwitch;
    SuppliesPurchaseSystem purchase;
    SuppliesUseSystem use;
    SuppliesApplySystem apply;
    FireboostSystem fireboost;
    IncomeSystem income;
    shell::TimeSystem time;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

}  // namespace tapcast::features::test
