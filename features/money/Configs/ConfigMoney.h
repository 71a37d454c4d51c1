#pragma once
// The money and income settings of an A/B mode (ConfigsContext::Money). Values come with the
// mode's asset; the class gives none of its own. Remote tuning may override the three
// fields below at start-up, before any service reads them. The feature's other fields
// join them in the asset's order.

namespace tapcast::features {

class ConfigMoney {
public:
    float HoldDurationMax = 0;              // hold battery capacity in seconds before the HoldMax upgrade
    float BatteryDrainSpeedMultiplier = 0;  // battery seconds used per second of holding
    float GlobalIncomeMultiplier = 0;       // factor on both full incomes
};

}  // namespace tapcast::features
