/*
 * Gives special and money offers their side icons from two separate pools, so one kind can't use
 * up the icons of the other. PoolOf picks the pool by the offer's kind when an icon is reserved or
 * returned, while the lookups search both pools.
 */
#include "features/donate-offer-special/Systems/UiDonateOfferSpecialIconSystem.h"

#include "features/donate-offer-special/UI/UiDonateOfferSpecialScreen.h"
#include "platform/console/Console.h"

namespace tapcast::features {

using shell::EIconId;
using shell::EOfferId;

void UiDonateOfferSpecialIconSystem::InitImpl(shell::IContextForSystems&) {
    _iconsDonateMoney.Reset({EIconId::DonateMoneyB, EIconId::DonateMoneyA});
    // Taken from the end: the first special offer gets DonateSpecialC, then B, then A, and a
    // fourth gets none.
    _iconsDonateSpecial.Reset({EIconId::DonateSpecialA, EIconId::DonateSpecialB, EIconId::DonateSpecialC});
}

shell::ScreenType UiDonateOfferSpecialIconSystem::ScreenType() const {
    return shell::ScreenType::Of<UiDonateOfferSpecialScreen>();
}

// Null means a kind that has no icons here; both callers then do nothing and log no warning.
DonateOfferIconPool* UiDonateOfferSpecialIconSystem::PoolOf(const DonateOfferDesc& desc) {
    if (desc.OfferId == EOfferId::DonateSpecial) return &_iconsDonateSpecial;
    if (desc.OfferId == EOfferId::DonateMoney) return &_iconsDonateMoney;
    return nullptr;
}

void UiDonateOfferSpecialIconSystem::OnBeforeIconShown(const DonateOfferDesc& desc) {
    DonateOfferIconPool* pool = PoolOf(desc);
    if (pool == nullptr || pool->IconOf(desc)) return;
    if (!pool->Take(desc))
        platform::Console::LogWarning(desc.OfferId == EOfferId::DonateSpecial ? "No icons available - DonateSpecial"
                                                                             : "No icons available - DonateMoney");
}

void UiDonateOfferSpecialIconSystem::OnAfterIconHidden(const DonateOfferDesc& desc) {
    DonateOfferIconPool* pool = PoolOf(desc);
    if (pool != nullptr && !pool->GiveBack(desc))
        platform::Console::LogWarning("The given key '" + desc.ToString() + "' was not present in the dictionary.");
}

std::optional<EIconId> UiDonateOfferSpecialIconSystem::GetIcon(const DonateOfferDesc& desc) {
    // The order of the search doesn't matter: an offer takes an icon just from the pool of its own
    // kind.
    if (std::optional<EIconId> icon = _iconsDonateMoney.IconOf(desc)) return icon;
    return _iconsDonateSpecial.IconOf(desc);
}

std::optional<DonateOfferDesc> UiDonateOfferSpecialIconSystem::FindOfferByIcon(EIconId id) {
    // The two pools share no icon id, so an id matches an offer in one of them at most.
    if (std::optional<DonateOfferDesc> offer = _iconsDonateMoney.OfferOf(id)) return offer;
    return _iconsDonateSpecial.OfferOf(id);
}

}  // namespace tapcast::features
