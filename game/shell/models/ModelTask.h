/*
 * Saves a task's type, progress, target, extra details and reward as one record. Fields are read
 * one by one, so an unknown stored Type is logged and the field keeps its old value, while the
 * progress beside it still loads.
 */
#pragma once

#include "game/shell/models/RecordJson.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::shell {

// The task of one slot.
struct ModelTask {
    ETaskType Type{};
    float CurrProgress = 0;
    float TargProgress = 0;
    EStuffId AdditionalInfoStuffId{};
    EStuffType AdditionalInfoStuffType{};
    float AdditionalInfoRecordedIncome = 0;
    RewardHolder Reward;

    friend bool operator==(const ModelTask&, const ModelTask&) = default;
};

TAPCAST_RECORD_JSON(ModelTask, Type, CurrProgress, TargProgress, AdditionalInfoStuffId, AdditionalInfoStuffType,
                    AdditionalInfoRecordedIncome, Reward)

}  // namespace tapcast::shell
