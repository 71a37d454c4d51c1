#pragma once
// A pool of side icons for the offers of a kind: icons are taken from the end of the free list
// and given back to its end, so a freed icon is the next one taken. An offer holds at most one.

#include <optional>
#include <unordered_map>
#include <vector>

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "game/shell/types/EIconId.h"

namespace tapcast::features {

class DonateOfferIconPool {
public:
    // `free` in the order the icons are given back: the last one is taken first.
    void Reset(std::vector<shell::EIconId> free);

    // Gives the offer the next free icon; false when none is free.
    bool Take(const DonateOfferDesc& desc);
    // Puts the offer's icon back; false when the offer holds none.
    bool GiveBack(const DonateOfferDesc& desc);

    std::optional<shell::EIconId> IconOf(const DonateOfferDesc& desc) const;
    std::optional<DonateOfferDesc> OfferOf(shell::EIconId icon) const;
    const std::vector<shell::EIconId>& Free() const { return _free; }

private:
    std::vector<shell::EIconId> _free;
    std::unordered_map<DonateOfferDesc, shell::EIconId> _offerToIcon;
    std::unordered_map<shell::EIconId, DonateOfferDesc> _iconToOffer;
};

}  // namespace tapcast::features
