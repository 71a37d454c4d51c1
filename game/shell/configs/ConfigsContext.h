#pragma once
// The configuration objects of one A/B mode. Remote tuning writes into the objects of the
// chosen mode, so they are shared, never copied.

#include <memory>
#include <string_view>
#include <vector>

#include "game/shell/configs/ConfigTypes.h"

namespace tapcast::shell {

class ConfigsContext {
public:
    std::shared_ptr<features::ConfigArea> Area;
    std::shared_ptr<features::ConfigAdOffers> AdOffers;
    std::shared_ptr<features::ConfigDonates> Donates;
    std::shared_ptr<features::ConfigDonatesProducts> DonatesProducts;
    std::shared_ptr<ConfigExtra> Extra;
    std::shared_ptr<features::ConfigMoney> Money;
    std::shared_ptr<features::ConfigMoneyBubble> MoneyBubble;
    std::shared_ptr<features::ConfigNarrative> Narrative;
    std::shared_ptr<features::ConfigNotifs> Notifs;
    std::shared_ptr<features::ConfigOffline> Offline;
    std::shared_ptr<features::ConfigStuffs> Stuffs;
    std::shared_ptr<features::ConfigSubs> Subs;
    std::shared_ptr<features::ConfigSupplies> Supplies;
    std::shared_ptr<features::ConfigTasks> Tasks;
    std::shared_ptr<features::ConfigTutorial> Tutorial;
    std::shared_ptr<features::ConfigUpgrades> Upgrades;
    std::shared_ptr<features::ConfigRace> Race;
    std::shared_ptr<features::ConfigStreamerCompetition> StreamerCompetition;
    // Every reward asset of the mode's configs by its id, filled by their readers: what a
    // saved reward's asset references are resolved against. Not a config file of its own.
    std::shared_ptr<features::RewardAssets> RewardAssets;

    // Names of the fields still empty, in declared order; the loader refuses a mode with any.
    std::vector<std::string_view> MissingFields() const;
};

}  // namespace tapcast::shell
