/*
 * Two maps, offer to icon and icon to offer, mirror each other, and an icon is either in the free
 * list or in both maps. Take and GiveBack move it between the two sides, so they must change all
 * three containers together.
 */
#include "features/donate-offers-core/Systems/DonateOfferIconPool.h"

#include <utility>

namespace tapcast::features {

void DonateOfferIconPool::Reset(std::vector<shell::EIconId> free) {
    _free = std::move(free);
    _offerToIcon.clear();
    _iconToOffer.clear();
}

bool DonateOfferIconPool::Take(const DonateOfferDesc& desc) {
    // An offer that already holds an icon is refused too; otherwise its first icon would never
    // return to the free list.
    if (_free.empty() || _offerToIcon.contains(desc)) return false;
    const shell::EIconId icon = _free.back();
    _free.pop_back();
    _offerToIcon[desc] = icon;
    _iconToOffer[icon] = desc;
    return true;
}

bool DonateOfferIconPool::GiveBack(const DonateOfferDesc& desc) {
    const auto it = _offerToIcon.find(desc);
    if (it == _offerToIcon.end()) return false;
    _free.push_back(it->second);
    _iconToOffer.erase(it->second);
    // Erased last, because the two lines above still read the icon through this iterator.
    _offerToIcon.erase(it);
    return true;
}

std::optional<shell::EIconId> DonateOfferIconPool::IconOf(const DonateOfferDesc& desc) const {
    const auto it = _offerToIcon.find(desc);
    if (it == _offerToIcon.end()) return std::nullopt;
    return it->second;
}

std::optional<DonateOfferDesc> DonateOfferIconPool::OfferOf(shell::EIconId icon) const {
    const auto it = _iconToOffer.find(icon);
    if (it == _iconToOffer.end()) return std::nullopt;
    return it->second;
}

}  // namespace tapcast::features
