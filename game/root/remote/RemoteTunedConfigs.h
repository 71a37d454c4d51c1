#pragma once
// The remote tuning of the chosen A/B mode's configs: which switches are forced on, which
// remote key writes which config field (and in what order), and the dump of the tuned values.
// Only the composition root knows every feature's configs, so the table lives here.
//
// Keys are read with the field's current value as the default. Besides the parse rules of
// the reader (modules/remote/RemoteValueParse.h), the keys of an area progress only take
// values from 0 to 1 and the piggy's purchases per fill 1 or more; a value outside keeps the
// field as it was, with a warning line.

#include <functional>
#include <string>

#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/types/EAbMode.h"
#include "modules/remote/AbModesManager.h"
#include "modules/remote/IRemoteTunedConfigs.h"
#include "platform/tasks/Task.h"

namespace tapcast::root {

class RemoteTunedConfigs final : public modules::IRemoteTunedConfigs {
public:
    explicit RemoteTunedConfigs(shell::ConfigsContext& configs) : configs_(configs) {}

    // Each throws std::invalid_argument naming the configs the tuning needs and the mode lacks.
    void ForceSwitchesOn() override;
    std::string ForcedSwitchesWarning() const override;
    std::string Dump() const override;
    void ApplyRemoteKeys(const modules::DM_RemoteConfigHelper& remote) override;

private:
    void RequireTunedConfigs() const;

    shell::ConfigsContext& configs_;
};

// The start-up's tuning step over `configs` (null: the step ends with false after the wait).
platform::Task<bool> RetrieveRemoteTuning(modules::AbModesManager<shell::EAbMode>& manager, shell::ConfigsContext* configs,
                                          std::function<void(float)> cbProgress, float timeoutSec);

}  // namespace tapcast::root
