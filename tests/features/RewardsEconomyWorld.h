#pragma once
// The economy over real services: rewards, gold and the piggy bank, upgrades, subscribers,
// areas, equipment, income and the hold battery, with their systems run frame by frame in
// their main-group order. Random draws come from one seeded stream. Configs are small ones
// worked out by hand (3 areas of 10 levels); tests may change them and the save before Start.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/IPlixSystem.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/frame/FrameHost.h"
#include "platform/random/Random.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features {
class AreaService;
class GoldService;
class IncomeService;
class RewardsService;
class StuffsCostService;
class SubsService;
class TapHoldService;
class UpgradesService;
}  // namespace tapcast::features

namespace tapcast::features::test {

// Upgrades of 5 levels, priced 10, 15, 20, ...; factors from 1 by 0.5 a level, the two
// fireboost additions from 0 by 2; the equipment price factor halves a level.
std::shared_ptr<ConfigUpgrades> EconomyUpgradesConfig();
// Four stages (0-10, 10-30, 30-60, 60-100) gaining 2, 4, 6, 8 a tick every second; stages
// of 50 past the table gaining 10 to 20; one offline segment of 100 s at K 0.5 per area; a
// stage reward of 7 gold and money of 2 base money rewards; video multiplier 3.
std::shared_ptr<ConfigSubs> EconomySubsConfig();
// The piggy bank of PiggyTestConfigs (fills of 5, every 3 purchases, maximum 100) for 3 areas.
std::shared_ptr<ConfigDonates> EconomyDonatesConfig();

class EconomyWorld {
public:
    // Frames of a quarter second, exact in binary.
    static constexpr double kDelta = 0.25;

    // With the narrative on, `narrativeScenes` is how many scenes its config holds (none are
    // played here; a test completes one by raising ModelGame.NarrativeSceneIdx).
    explicit EconomyWorld(bool isNarrativeOn = false, int narrativeScenes = 0);
    ~EconomyWorld();

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    shell::ModelGame& Game() { return *contexts.Models().Game; }
    shell::ModelsContext& Models() { return contexts.Models(); }
    void UseModels(const shell::ModelsContext& models) { contexts.Models() = models; }

    // Builds the services and initialises the systems over the current configs and save.
    void Start();
    // One main-group run: `add` puts this frame's signals in first; then the systems in order.
    // Returns the frame's changes as short lines ("gold 7 SubsStageReward", "subs 4",
    // "piggy bought 0 12", ...), in the order the pools hold them, kind by kind.
    std::vector<std::string> Frame(const std::function<void(plix::PlixSignalsContext&)>& add = {});
    // Frames until `secs` of play time passed; every line they gave.
    std::vector<std::string> Play(double secs);
    // Ends the opening switch, which starts the subscriber ticks.
    std::vector<std::string> EndStartupSwitch();

    plix::PlixSignalsContext& Signals() { return signals; }
    shell::ServicesContext& Services() { return *services; }
    RewardsService& Rewards();
    GoldService& Gold();
    UpgradesService& Upgrades();
    SubsService& Subs();
    AreaService& Area();
    IncomeService& Income();
    StuffsCostService& Cost();
    TapHoldService& TapHold();
    platform::Random& Random() { return random; }

private:
    platform::FrameHost host;
    platform::Random random{1234};
    bool isNarrativeOn;
    int narrativeScenes;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    std::vector<std::unique_ptr<plix::IPlixSystem>> systems;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

}  // namespace tapcast::features::test
