/*
 * Relates two descriptions by item and stage and renders one as text; both relation tests compare
 * Id first, so different items never match.
 */
#include "game/shell/types/WorldStuffDesc.h"

#include <fmt/format.h>

namespace tapcast::shell {

std::string WorldStuffDesc::ToString() const {
    return fmt::format("(area: {}, id: {}, tier: {}, variant: {})", Area, plix::EnumToString(Id), Tier, Variant);
}

bool WorldStuffDesc::IsSame(const WorldStuffDesc& desc) const { return *this == desc; }

bool WorldStuffDesc::IsPreviousOf(const WorldStuffDesc& desc) const {
    if (Id != desc.Id) return false;
    // Area outranks Tier: area 1, tier 5 comes before area 2, tier 0. Equal pairs give false,
    // whatever their Variant.
    return Area < desc.Area || (Area == desc.Area && Tier < desc.Tier);
}

bool WorldStuffDesc::IsVariantOf(const WorldStuffDesc& desc) const {
    return Id == desc.Id && Area == desc.Area && Tier == desc.Tier && Variant != desc.Variant;
}

}  // namespace tapcast::shell
