#pragma once
// The visual asset sets of one A/B mode.

#include <memory>
#include <string_view>
#include <vector>

#include "game/shell/configs/ConfigTypes.h"

namespace tapcast::shell {

class AssetsContext {
public:
    bool UseFractionInNumbs = false;  // top-panel money and income show fractions for small values
    bool UseAnimatedTimers = false;   // countdown widgets animate their digits
    std::shared_ptr<features::StuffsAssets> Stuffs;
    std::shared_ptr<features::UpgradesAssets> Upgrades;
    std::shared_ptr<features::SuppliesAssets> Supplies;
    std::shared_ptr<features::AreasAssets> Areas;
    std::shared_ptr<features::TasksAssets> Tasks;
    std::shared_ptr<world::WorldAssets> World;
    std::shared_ptr<world::NarrativeAssets> Narrative;
    std::shared_ptr<features::RewardsDisplaysAsset> Resources;
    std::shared_ptr<features::AdSkipTicketAssets> AdSkipTicket;
    std::shared_ptr<features::RewardsIconAsset> RewardsSprites;
    std::shared_ptr<features::StreamerCompetitionAssets> StreamerCompetitionAssets;

    // Names of the asset sets still empty, in declared order.
    std::vector<std::string_view> MissingFields() const;
};

}  // namespace tapcast::shell
