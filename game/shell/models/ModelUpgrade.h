/*
 * Pairs an upgrade's id with its level for the save; a fresh record holds level 0 until one is
 * read.
 */
#pragma once

#include <cstdint>

#include "game/shell/models/RecordJson.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::shell {

struct ModelUpgrade {
    EUpgradeId Id{};
    int32_t Lvl = 0;

    friend bool operator==(const ModelUpgrade&, const ModelUpgrade&) = default;
};

TAPCAST_RECORD_JSON(ModelUpgrade, Id, Lvl)

}  // namespace tapcast::shell
