#pragma once
// The remote tuning of the chosen A/B mode's configs: which switches are forced on, which
// remote key writes which config field (and in what order), and the dump of the tuned values.
// Only the composition root knows every feature's configs, so the table lives here.
//
// Keys are read with the field's current value as the default. Besides the parse rules of
// the reader (modules/remote/RemoteValueParse.h), the keys of an area progress only take
// values from 0 to 1 and the piggy's purchases per fill 1 or more; a value outside keeps the
// field as it was, with a warning line.
//
// A config the mode does not ship (its subsystem is not part of this build) is skipped: its
// switches, keys and dump lines are left out and the rest is tuned.

#include <functional>
#include <string>
#include <vector>

#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/types/EAbMode.h"
#include "modules/remote/AbModesManager.h"
#include "modules/remote/IRemoteTunedConfigs.h"
#include "platform/tasks/Task.h"

namespace tapcast::root {

class RemoteTunedConfigs final : public modules::IRemoteTunedConfigs {
public:
    explicit RemoteTunedConfigs(shell::ConfigsContext& configs) : configs_(configs) {}

    // The names of the tuned configs the mode lacks, in the table's order.
    std::vector<std::string> AbsentConfigs() const;

    void ForceSwitchesOn() override;
    std::string ForcedSwitchesWarning() const override;
    // Both throw std::invalid_argument for a competition config with fewer than four tier
    // rows; the keys are then left unread.
    std::string Dump() const override;
    void ApplyRemoteKeys(const modules::DM_RemoteConfigHelper& remote) override;

private:
    shell::ConfigsContext& configs_;
};

// The start-up's tuning step over `configs` (null: the step ends with false after the wait).
platform::Task<bool> RetrieveRemoteTuning(modules::AbModesManager<shell::EAbMode>& manager, shell::ConfigsContext* configs,
                                          std::function<void(float)> cbProgress, float timeoutSec);

}  // namespace tapcast::root
