#pragma once
// The idle loop's settings checked together: the area split, the per-area tables of the area
// and equipment configs, the money periods and factors and the hold battery's capacity over
// the HoldMax upgrade, which the tutorial's hold hint must also fit in. A mode whose assets
// fail stops start-up with one line naming the file and the field; a remote value that would
// make them fail is put back to the asset's value.

#include <optional>
#include <string>
#include <vector>

namespace tapcast::shell {
class ConfigsContext;
}

namespace tapcast::features {

// The first fault as `<file>: field "<field>": <reason>`; nothing when every loaded config
// holds. Configs not loaded (null) are skipped, and with them the checks that need them.
std::optional<std::string> FindIdleLoopConfigFault(const shell::ConfigsContext& configs);
// Throws std::runtime_error with the line of the first fault.
void RequireIdleLoopConfigs(const shell::ConfigsContext& configs);

// The checked values that remote tuning may change, as they stood before it.
class IdleLoopTunedValues {
public:
    // Nothing is taken of a config that is not loaded.
    static IdleLoopTunedValues Take(const shell::ConfigsContext& configs);

    // Takes the tuned values one at a time, in the tuning's order, onto the values taken
    // before; one that breaks its rule goes back to the value before, with a warning line.
    // Returns the fields put back.
    std::vector<std::string> DropFailing(shell::ConfigsContext& configs) const;

private:
    bool _hasMoney = false;
    bool _hasHoldMax = false;
    float _holdDurationMax = 0;
    float _batteryDrainSpeedMultiplier = 0;
    float _globalIncomeMultiplier = 0;
    float _holdMaxValueBase = 0;
    float _holdMaxValueDelta = 0;
};

}  // namespace tapcast::features
