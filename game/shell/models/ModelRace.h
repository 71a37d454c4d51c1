#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/models/BotDifficulty.h"
#include "game/shell/models/ERaceSource.h"
#include "game/shell/models/ERaceState.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/models/RewardHolder.h"

namespace tapcast::shell {

// The current race against a bot.
struct ModelRace {
    int32_t RaceID = 0;
    ERaceSource RaceSource{};
    ERaceState PrevState{};
    ERaceState State{};
    float SecsUntilStart = 0;
    float SecsUntilEnd = 0;
    float SecsUntilCooldown = 0;
    std::string PlayerName;
    int32_t PlayerUpgrades = 0;
    int32_t BotID = 0;
    std::string BotName;
    int32_t BotUpgrades = 0;
    int32_t BotUpgradeIndex = 0;
    // Moments of the real clock, in double so that a clock months on keeps its seconds;
    // saves that wrote them as floats read the same.
    std::vector<double> UpgradeScheduledTimes;
    int32_t TotalBotUpgrades = 0;
    shell::BotDifficulty BotDifficulty{};
    RewardHolder RewardData;
    double BotLastTimeUpgrade = 0;

    friend bool operator==(const ModelRace&, const ModelRace&) = default;
};

TAPCAST_RECORD_JSON(ModelRace, RaceID, RaceSource, PrevState, State, SecsUntilStart, SecsUntilEnd, SecsUntilCooldown,
                    PlayerName, PlayerUpgrades, BotID, BotName, BotUpgrades, BotUpgradeIndex, UpgradeScheduledTimes,
                    TotalBotUpgrades, BotDifficulty, RewardData, BotLastTimeUpgrade)

}  // namespace tapcast::shell
