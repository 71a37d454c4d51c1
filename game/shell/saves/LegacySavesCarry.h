#pragma once
// How the fields of the older records are carried into the current model. Fields the
// current model has no place for are dropped; ids the current enums do not know (or that
// an older file holds out of range) are skipped.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelSettings.h"
#include "game/shell/saves/LegacyModelAnalytics.h"
#include "game/shell/saves/LegacyModelGame.h"
#include "game/shell/saves/LegacyModelSettings.h"
#include "game/shell/types/EAbMode.h"

namespace tapcast::shell {

class LegacySavesCarry {
public:
    // Carries the older game record into `game`, completing the level records it needs
    // (equipment, upgrades and supplies as a first start has them) and the purchase list.
    static void CarryGame(const LegacyModelGame& old, ModelGame& game);

    static void CarrySettings(const LegacyModelSettings& old, ModelSettings& settings);

    // Marks a player who paid in the older version as a payer (ShopGoldA).
    static void CarryAnalytics(const LegacyModelAnalytics& old, ModelGame& game);

    // The A/B mode of an older "game_mode" value (nothing when it was never stored): the four
    // later modes of the last older version keep their place, everything else is support.
    static EAbMode AbModeFromGameMode(std::optional<int32_t> gameMode);

    // The equipment records of a first start: every item at level 1 but Mic, Light and
    // Watch, which start locked.
    static std::vector<ModelStuff> FirstStartStuffs();
};

}  // namespace tapcast::shell
