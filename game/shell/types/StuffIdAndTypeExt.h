#pragma once
// The fixed tables between equipment items and their groups, and between products and the
// offers that sell them.

#include <optional>
#include <string_view>
#include <utility>

#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"

namespace tapcast::shell {

struct StuffIdAndTypeExt {
    static constexpr int IdsCount = 17;
    static constexpr int TypesCount = 4;

    // Throw std::out_of_range naming "type" for a type outside the four groups.
    static int CountInType(EStuffType type);
    static std::pair<EStuffId, EStuffId> GetRange(EStuffType type);
    // First id of the group plus the index; the index is not checked, so it may leave the group.
    static EStuffId Get(EStuffType type, int indexInType);

    // Throw std::out_of_range naming "stuff" for an id outside the 17 items.
    static EStuffType ToType(EStuffId id);
    static int ToIndexInType(EStuffId id);
    // The class name of the screen that lists the item's group ("UiStuffsPropertiesScreen", ...).
    static std::string_view GetScreenTypeName(EStuffId id);

    // The kind of offer that sells the product, or nothing.
    static std::optional<EOfferId> ToOfferId(EDonateId donateId);
    // For a single product of a triple offer, the product that buys its whole track.
    static std::optional<EDonateId> ToTripleMainDonateId(EDonateId donateId);
};

}  // namespace tapcast::shell
