/*
 * Finds a mode's record by a linear scan, so with duplicate modes the earliest one wins.
 */
#include "game/shell/configs/AbModesCollection.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

AbModeData& AbModesCollection::GetData(EAbMode mode) {
    // Casting const away is sound because this overload runs only on a non-const collection.
    return const_cast<AbModeData&>(static_cast<const AbModesCollection&>(*this).GetData(mode));
}

const AbModeData& AbModesCollection::GetData(EAbMode mode) const {
    for (const AbModeData& data : Modes)
        if (data.AbMode == mode) return data;
    throw std::out_of_range(fmt::format("ab mode {} data is not found", plix::EnumToString(mode)));
}

}  // namespace tapcast::shell
