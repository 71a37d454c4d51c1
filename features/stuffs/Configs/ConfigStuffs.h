#pragma once
// The equipment settings of an A/B mode (ConfigsContext::Stuffs). Remote tuning forces
// postponed tier upgrades on and then lets its key decide. The feature's other fields join
// this one in the asset's order.

namespace tapcast::features {

class ConfigStuffs {
public:
    bool IsDelayedUpgradesFeatureEnabled = false;  // tier upgrades wait on a timer
};

}  // namespace tapcast::features
