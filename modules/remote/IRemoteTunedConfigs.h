#pragma once
// The configuration of the chosen A/B mode as the remote tuning step sees it. The modules
// do not know the features' configs: the composition root implements this over them.

#include <string>

namespace tapcast::modules {

class DM_RemoteConfigHelper;

class IRemoteTunedConfigs {
public:
    virtual ~IRemoteTunedConfigs() = default;
    // Sets the switches that remote keys default to on, whatever the assets hold.
    virtual void ForceSwitchesOn() = 0;
    // The console warning that tells which switches are fixed in code, with their values.
    virtual std::string ForcedSwitchesWarning() const = 0;
    // The tuned values, one "\n <name> = <value>" line each.
    virtual std::string Dump() const = 0;
    // Reads every remote key, in order, into the fields it stands for.
    virtual void ApplyRemoteKeys(const DM_RemoteConfigHelper& remote) = 0;
};

}  // namespace tapcast::modules
