/*
 * Saves one supply as an id, a count and a time; a field absent from the stored record keeps its
 * current value.
 */
#pragma once

#include <cstdint>

#include "game/shell/models/ESupplyId.h"
#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

struct ModelSupply {
    ESupplyId Id{};
    int32_t Count = 0;   // owned
    float SecsLeft = 0;  // running time left

    friend bool operator==(const ModelSupply&, const ModelSupply&) = default;
};

TAPCAST_RECORD_JSON(ModelSupply, Id, Count, SecsLeft)

}  // namespace tapcast::shell
