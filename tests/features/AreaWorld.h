#pragma once
// The areas feature over real services, run frame by frame with the systems that take part
// in a relocation and in the opening world switch, in their main-group order. The frame
// clock is a simulated host; every frame also adds its time to the game clocks.

#include <functional>
#include <memory>
#include <vector>

#include "features/area/Events/AreaPostponedRelocateEvent.h"
#include "features/area/Services/AreaService.h"
#include "features/area/Systems/AreaProgressSystem.h"
#include "features/area/Systems/AreaRelocateSystem.h"
#include "features/area/Systems/AreaRewardSystem.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/Systems/StuffsPurchaseSystem.h"
#include "features/stuffs/Systems/StuffsPurchasingStateSystem.h"
#include "features/world-stuffs/Systems/WorldStuffsAddrSystem.h"
#include "features/world-stuffs/Systems/WorldStuffsSwitchSystem.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/startup/GameStartupSwitchSystem.h"
#include "platform/frame/FrameHost.h"
#include "tests/shell/ServicesTestSupport.h"
#include "tests/world/WorldTestSupport.h"

namespace tapcast::features::test {

// What the systems added in one frame.
struct AreaFrame {
    std::vector<float> moneyDeltas;
    std::vector<StuffPurchasedEvent> purchased;
    std::vector<AreaPostponedRelocateEvent> postponed;
    int freeRaisesForNextFrame = 0;
    int relocated = 0;
    int missionStarted = 0;
    std::vector<float> rewardsApplied;  // money of the relocation rewards granted
    int rewardScreenAsked = 0;
    int switchStarted = 0;
    int switchStepStarted = 0;
    std::vector<shell::EStuffId> switchStep;
    int switchEnded = 0;
    std::optional<shell::EStuffId> lastIdWithReact;
    int switchSounds = 0;
    int startupSwitchEnded = 0;
};

class AreaWorld {
public:
    AreaWorld();
    ~AreaWorld();

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    ConfigArea& Area() { return *contexts.Configs().Area; }
    shell::ModelGame& Game() { return *contexts.Models().Game; }
    shell::ModelsContext& Models() { return contexts.Models(); }
    // Replaces the save (before Start).
    void UseModels(const shell::ModelsContext& models) { contexts.Models() = models; }

    // Before Start: `edit` changes the shipped world assets, `prepare` the world before its
    // area loads (a template failing, say).
    void EditWorld(std::function<void(world::WorldAssets&)> edit) { worldEdit = std::move(edit); }
    void PrepareWorld(std::function<void(world::testing::ShippedWorld&)> prepare) { worldPrepare = std::move(prepare); }
    // Builds the services and initialises the systems over the current configs and save.
    void Start();

    // One frame of `secs`: `add` puts this frame's signals in, then the systems run in order.
    AreaFrame Frame(const std::function<void(plix::PlixSignalsContext&)>& add = {}, double secs = 1.0 / 60);
    AreaFrame Relocate();
    // Frames until `secs` of frame time passed; what they added, merged.
    AreaFrame Play(double secs);
    // Seconds spent away, as the offline step adds them.
    void Away(double secs);

    AreaService& AreaSvc() { return services->Get<AreaService>(); }
    StuffsService& Stuffs() { return services->Get<StuffsService>(); }
    StuffsCostService& Cost() { return services->Get<StuffsCostService>(); }
    FireboostService& Fireboost() { return services->Get<FireboostService>(); }
    const WorldStuffsSwitchSystem& Switch() const { return worldSwitch; }
    const WorldStuffsAddrSystem& Addr() const { return worldAddr; }
    // The world over the shipped data, its area loaded at Start.
    world::testing::ShippedWorld& World() { return *shipped; }
    // The desc the world shows for the item, if any.
    std::optional<shell::WorldStuffDesc> Shown(shell::EStuffId id) const { return shipped->Holder().TryGetShown(id); }

    // Sets every item's level and lets the area recount.
    void SetLevels(const std::vector<int>& lvls);
    void SetAllLevels(int lvl) { SetLevels(std::vector<int>(Game().Stuffs.size(), lvl)); }

private:
    platform::FrameHost host;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    AreaRewardSystem reward;
    AreaRelocateSystem relocate;
    WorldStuffsAddrSystem worldAddr;
    StuffsPurchaseSystem purchase;
    WorldStuffsSwitchSystem worldSwitch;
    shell::GameStartupSwitchSystem startupSwitch;
    AreaProgressSystem progress;
    StuffsPurchasingStateSystem purchasingState;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
    std::unique_ptr<world::testing::ShippedWorld> shipped;
    std::function<void(world::WorldAssets&)> worldEdit;
    std::function<void(world::testing::ShippedWorld&)> worldPrepare;
};

}  // namespace tapcast::features::test
