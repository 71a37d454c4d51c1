/*
 * Gives narrative tests one object that owns the configs, the save, the services, the signals and
 * the trigger, plus small builders for scenes and their conditions. A test edits the configs,
 * scenes and save through the references handed out here, calls Start, and then alternates Frame
 * with direct questions to the services. Edits belong before Start, because that is where configs
 * and models are passed to the services. The services do not exist until then, so their accessors
 * would dereference a null pointer.
 */
#pragma once
// The narrative service over the real equipment and area services, with the trigger system
// run frame by frame: 5 areas of 20 levels (tiers of 10, MaxLvl 99), a new game, and a scenes
// config the test gives before Start.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/narrative/Commands/NarrativeStartCmd.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/Systems/NarrativeTriggerSystem.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/startup/StartupSwitchStartedEvent.h"
#include "platform/frame/FrameHost.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/features/StuffsWorld.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {

// Each per-area list has five entries to match Count, so a new Count means new lengths for all of
// them. An area of 20 levels spans two tiers of 10.
inline std::shared_ptr<ConfigArea> NarrativeAreaConfig() {
    auto area = std::make_shared<ConfigArea>();
    area->Count = 5;
    area->LvlsInArea = 20;
    area->LvlsInTier = 10;
    area->ReqLvlOffset = 1;
    area->RewardForAreaChangeStuffMinCostCountByArea = {0, 2, 2, 2, 2};
    area->SetIncomeMults({1, 4, 16, 64, 256});
    area->AreaRelocateDurations = {0, 60, 60, 60, 60};
    area->RelocateDurationDecreaseAmountPerRV = {0, 30, 30, 30, 30};
    return area;
}

// Takes the shared small config and replaces these per-area tables with lists of five, one entry
// for each area of NarrativeAreaConfig.
inline std::shared_ptr<ConfigStuffs> NarrativeStuffsConfig() {
    auto stuffs = SmallStuffsConfig();
    stuffs->CostBasePerArea = {10, 100, 1000, 10000, 100000};
    stuffs->CostPowKPerArea = {2, 2, 1, 1, 1};
    stuffs->CostSumKPerArea = {3, 30, 300, 3000, 30000};
    stuffs->CostTierMultPerArea = {2, 4, 8, 8, 8};
    stuffs->IncomeTierMultPerArea = {2, 3, 3, 3, 3};
    return stuffs;
}

// Conditions on items alone: the area fields keep their defaults.
inline SceneConditions ItemsAt(std::vector<Condition> all) {
    SceneConditions c;
    c.All = std::move(all);
    return c;
}

// Adds an area requirement to ItemsAt. InArea(2, 0.5f) sets IsAreaChange, Area 2 and AreaProgress
// 0.5, with no item conditions.
inline SceneConditions InArea(int area, float progress = 0, std::vector<Condition> all = {}) {
    SceneConditions c = ItemsAt(std::move(all));
    c.IsAreaChange = true;
    c.Area = area;
    c.AreaProgress = progress;
    return c;
}

// Targets come before locks; either one left out is a default-constructed set of conditions.
inline ConfigScene Scene(std::string id, SceneConditions targets = {}, SceneConditions locks = {}) {
    return {std::move(id), std::move(targets), std::move(locks)};
}

class NarrativeWorld {
public:
    explicit NarrativeWorld(bool isNarrativeOn = true) {
        host.MakeCurrent();
        shell::ConfigsContext& configs = Configs();
        configs.Area = NarrativeAreaConfig();
        configs.Stuffs = NarrativeStuffsConfig();
        configs.Money = std::make_shared<ConfigMoney>();
        configs.Upgrades = NeutralUpgradesConfig();
        configs.Narrative = std::make_shared<ConfigNarrative>();
        args.IsNarrativeOn = isNarrativeOn;
        RegisterStuffsWithNeighbours(registry);
    }

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    ConfigNarrative& Config() { return *Configs().Narrative; }
    shell::ModelsContext& Models() { return contexts.Models(); }
    shell::ModelGame& Game() { return *Models().Game; }
    // Replaces the whole set of models, so call it before Start and before any edit through
    // Game().
    void UseModels(const shell::ModelsContext& models) { contexts.Models() = models; }
    void SetScenes(std::vector<ConfigScene> scenes) { Config().SetScenes(std::move(scenes)); }
    // Sets an item's saved level as a restored save holds it: no purchase event.
    void SetLvl(shell::EStuffId id, int lvl) { Game().Stuffs.at(static_cast<std::size_t>(id)).Lvl = lvl; }
    // Every item at the first level of `area`, the player in it.
    void PutInArea(int area) {
        Game().Area = area;
        // Refilling from empty keeps the list index equal to the item id, which SetLvl relies on.
        // Levels set earlier are lost, so SetLvl comes after this call.
        Game().Stuffs.clear();
        // In area 2, for example, each item gets level 2 * 20 = 40.
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i)
            Game().Stuffs.push_back({static_cast<shell::EStuffId>(i), area * Configs().Area->LvlsInArea});
    }

    // Builds and initialises the services over the configs and the save, then the trigger.
    void Start() {
        // PutInArea(0) also resets the area, so setting Area alone on an empty save has no effect.
        if (Game().Stuffs.empty()) PutInArea(0);
        services = std::make_unique<shell::ServicesContext>(registry, args, Configs(), Models());
        // The trigger is bound to the same signals object that Frame adds events to.
        plix::PlixInjector(signals).Inject(trigger);
        systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
        systemsContext->configs = &Configs();
        trigger.Init(*systemsContext);
    }

    // One run of the trigger with the given events live; the start commands it added.
    int Frame(bool moneyChanged = false, bool purchased = false, bool startupSwitchStarted = false) {
        if (moneyChanged) signals.Get<shell::MoneyChangedEvent>().Add();
        if (purchased) signals.Get<StuffPurchasedEvent>().Add();
        if (startupSwitchStarted) signals.Get<shell::StartupSwitchStartedEvent>().Add();
        trigger.Run();
        // Counted before OnFrameEnd closes the frame.
        const int starts = signals.Get<NarrativeStartCmd>().Count();
        signals.OnFrameEnd();
        return starts;
    }

    NarrativeService& Narrative() { return services->Get<NarrativeService>(); }
    AreaService& Area() { return services->Get<AreaService>(); }

    // The lock level of an item, or 0 when it is not locked.
    int LockOf(shell::EStuffId id) {
        int lvl = 0;
        // A lock at level 0 would look the same as no lock.
        return Narrative().TryGetStuffLockedLvl(id, lvl) ? lvl : 0;
    }

private:
    // Members are destroyed in reverse order: systemsContext goes before the services it refers
    // to, and the services before the registry, args and contexts they were built from.
    platform::FrameHost host;
    shell::test::ServicesTestContexts contexts;
    shell::ServiceConstructionArgs args;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    NarrativeTriggerSystem trigger;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

}  // namespace tapcast::features::test
