#pragma once

#include <cstdint>
#include <string>

#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {

// One visual variant of an equipment item in the world scene.
struct WorldStuffDesc {
    int32_t Area = 0;
    EStuffId Id = EStuffId::House;
    int32_t Tier = 0;
    int32_t Variant = 0;

    WorldStuffDesc() = default;
    WorldStuffDesc(int32_t area, EStuffId id, int32_t tier, int32_t variant)
        : Area(area), Id(id), Tier(tier), Variant(variant) {}

    // "(area: 1, id: Cam, tier: 2, variant: 0)"
    std::string ToString() const;

    bool IsSame(const WorldStuffDesc& desc) const;
    // Same item shown at an earlier stage: a lower area, or the same area and a lower tier.
    bool IsPreviousOf(const WorldStuffDesc& desc) const;
    // Same item, area and tier, another variant.
    bool IsVariantOf(const WorldStuffDesc& desc) const;

    friend bool operator==(const WorldStuffDesc&, const WorldStuffDesc&) = default;
};

}  // namespace tapcast::shell
