/*
 * Keeps the pairing of money offers and side icons in one pool. OnBeforeIconShown reserves an
 * icon, GetIcon and FindOfferByIcon read the pair from either side, and OnAfterIconHidden frees
 * the icon for a later offer.
 */
#include "features/donate-offer-money/Systems/UiDonateOfferMoneyIconSystem.h"

#include "features/donate-offer-money/UI/UiDonateOfferMoneyScreen.h"
#include "platform/console/Console.h"

namespace tapcast::features {

using shell::EIconId;

void UiDonateOfferMoneyIconSystem::InitImpl(shell::IContextForSystems&) {
    // The first offer takes DonateMoneyA, the second DonateMoneyB, and a third gets none until one
    // is given back.
    _icons.Reset({EIconId::DonateMoneyB, EIconId::DonateMoneyA});
}

shell::ScreenType UiDonateOfferMoneyIconSystem::ScreenType() const { return shell::ScreenType::Of<UiDonateOfferMoneyScreen>(); }

void UiDonateOfferMoneyIconSystem::OnBeforeIconShown(const DonateOfferDesc& desc) {
    // An offer shown again keeps the icon it holds.
    if (_icons.IconOf(desc)) return;
    if (!_icons.Take(desc)) platform::Console::LogWarning("No icons available");
}

void UiDonateOfferMoneyIconSystem::OnAfterIconHidden(const DonateOfferDesc& desc) {
    if (!_icons.GiveBack(desc))
        platform::Console::LogWarning("The given key '" + desc.ToString() + "' was not present in the dictionary.");
}

std::optional<EIconId> UiDonateOfferMoneyIconSystem::GetIcon(const DonateOfferDesc& desc) {
    std::optional<EIconId> icon = _icons.IconOf(desc);
    if (!icon) platform::Console::LogWarning("Key '" + desc.ToString() + "' not found in _offerToIcon dictionary.");
    return icon;
}

std::optional<DonateOfferDesc> UiDonateOfferMoneyIconSystem::FindOfferByIcon(EIconId id) { return _icons.OfferOf(id); }

}  // namespace tapcast::features
