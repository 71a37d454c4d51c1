/*
 * Holds the saved state of a leaderboard competition and its competitors as plain data, with no
 * logic beyond comparison. The field lists at the end generate the JSON and MessagePack code,
 * which nests the competitors and rewards inside the competition's own record. Reading goes field
 * by field, but a list or map found in the save replaces the old contents whole.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/shell/models/EBotProgressionType.h"
#include "game/shell/models/ECompetitionSource.h"
#include "game/shell/models/ECompetitionState.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/models/RewardHolder.h"

namespace tapcast::shell {

// One competitor of the leaderboard competition: the player or a bot.
struct CompetitorData {
    int32_t ID = 0;
    std::string Name;
    int32_t Position = 0;
    int32_t PrevPosition = 0;
    float Progress = 0;
    float ProgressMultiplier = 0;
    EBotProgressionType ProgressionType{};
    bool IsPlayer = false;

    friend bool operator==(const CompetitorData&, const CompetitorData&) = default;
};

// The current leaderboard competition.
struct ModelStreamerCompetition {
    int32_t CompetitionID = 0;
    ECompetitionSource CompetitionSource{};
    ECompetitionState State{};
    float SecsUntilEnd = 0;
    float SecsUntilCooldown = 0;
    std::string PlayerName;
    int32_t PlayerPosition = 0;
    float PlayerProgress = 0;
    float PlayerProgress_Base = 0;
    float PlayerLastProgress = 0;
    std::vector<CompetitorData> Competitors;
    float LastUpdateTime = 0;
    // A map with number keys is stored as an array of [key, value] pairs, not as an object:
    // rewards a and b for place 1 become [[1, [a, b]]].
    std::map<int32_t, std::vector<RewardHolder>> RewardsMappedByPosition;  // place (from 1) to its rewards
    std::vector<float> UpgradeScheduledTimes;
    int32_t BotUpgradeIndex = 0;

    friend bool operator==(const ModelStreamerCompetition&, const ModelStreamerCompetition&) = default;
};

// These names are the stored keys, so renaming a field loses its saved value, and a field missing
// here is compared by == but not saved.
TAPCAST_RECORD_JSON(CompetitorData, ID, Name, Position, PrevPosition, Progress, ProgressMultiplier, ProgressionType,
                    IsPlayer)
TAPCAST_RECORD_JSON(ModelStreamerCompetition, CompetitionID, CompetitionSource, State, SecsUntilEnd, SecsUntilCooldown,
                    PlayerName, PlayerPosition, PlayerProgress, PlayerProgress_Base, PlayerLastProgress, Competitors,
                    LastUpdateTime, RewardsMappedByPosition, UpgradeScheduledTimes, BotUpgradeIndex)

}  // namespace tapcast::shell
