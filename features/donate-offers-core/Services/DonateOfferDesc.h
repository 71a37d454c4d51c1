/*
 * A plain value pair that can serve as an unordered-map key: equality compares both fields and the
 * hash packs the same two into one number, so a new field has to enter both.
 */
#pragma once
// The key of an active purchase offer: its kind and its product. Text "DonateMoney-Money1A".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/values/PlixEnum.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct DonateOfferDesc {
    shell::EOfferId OfferId{};
    shell::EDonateId DonateId{};

    friend bool operator==(const DonateOfferDesc&, const DonateOfferDesc&) = default;

    std::string ToString() const { return plix::EnumToString(OfferId) + "-" + plix::EnumToString(DonateId); }
};

}  // namespace tapcast::features

template <>
struct std::hash<tapcast::features::DonateOfferDesc> {
    std::size_t operator()(const tapcast::features::DonateOfferDesc& d) const noexcept {
        const auto a = static_cast<std::uint32_t>(d.OfferId);
        const auto b = static_cast<std::uint32_t>(d.DonateId);
        // Kind goes to the high half and product to the low half, so swapped values stay apart: 1
        // and 2 pack to 4294967298, 2 and 1 to 8589934593.
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(a) << 32) | b);
    }
};
