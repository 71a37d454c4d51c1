#pragma once

#include <cstdint>

#include "framework/values/SafeEnum.h"
#include "game/shell/models/EDonateOfferState.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::shell {

// One active purchase offer; the product is stored by its name.
struct ModelDonateOffer {
    EOfferId OfferId{};
    plix::SafeEnum<EDonateId> DonateId;
    int32_t TriggerToken = 0;
    EDonateOfferState State{};
    float SecsLeft = 0;

    friend bool operator==(const ModelDonateOffer&, const ModelDonateOffer&) = default;
};

TAPCAST_RECORD_JSON(ModelDonateOffer, OfferId, DonateId, TriggerToken, State, SecsLeft)

}  // namespace tapcast::shell
