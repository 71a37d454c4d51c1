#pragma once
// Equipment items: their levels and their postponed tier upgrades.

#include <map>
#include <string_view>

#include "features/stuffs/Services/StuffDelayedUpgradeData.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

class StuffsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "StuffsService";

    // Empties `pending` and puts in a copy of every running postponed upgrade (saved timer
    // above 0), in id order. Changes nothing else.
    void GetPendingStuffUpgrades(std::map<shell::EStuffId, StuffDelayedUpgradeData>& pending) const;

protected:
    // Creates ModelGame.Stuffs and StuffDelayedUpgrades when missing, then caps every level at
    // ConfigArea.MaxLvl.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;
};

}  // namespace tapcast::features
