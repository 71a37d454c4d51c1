#pragma once
// Income earned while the game was closed.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::features {

class OfflineIncomeService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "OfflineIncomeService";

    // The money the player would earn offline over `secs` seconds in the current area, by the
    // area's offline segments and the passive income. Reads state only.
    float GetMoneyRewardForSecs(float secs);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;
};

}  // namespace tapcast::features
