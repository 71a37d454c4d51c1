/*
 * Connects the triple offer to its side icon and its screen. The icon system takes an icon from
 * its pool before one is shown and gives it back after the hide. The screen system finds its
 * screen in InitImpl, turns the offer's config into three item lists for Set, and reads the offer
 * back from the screen for the countdown. For the reward animation the data runs the other way:
 * the screen supplies the flying items and the system sends them out as a command.
 */
#include "features/donate-offer-triple/Systems/UiDonateOfferTripleSystems.h"

#include <utility>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonateOffer.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;

UiDonateOfferTripleIconSystem::UiDonateOfferTripleIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
    : UiDonateOfferIconSystemBase(std::move(mainPanels)) {}

void UiDonateOfferTripleIconSystem::InitImpl(shell::IContextForSystems&) { _pool.Reset({shell::EIconId::DonateTripleA}); }

// The pairing made here is what GetIcon and FindOfferByIcon look up, so it has to exist before
// they are asked about this offer.
void UiDonateOfferTripleIconSystem::OnBeforeIconShown(const DonateOfferDesc& desc) {
    if (desc.OfferId != shell::EOfferId::DonateTriple) return;
    // Without a free icon the offer gets none: it is asked again at its next screen show.
    if (!_pool.Take(desc)) PlixLogger::Warn(ELogTag::DonateOffer, "No free icons for DonateTriple offer");
}

// Giving back an offer that holds no icon, for instance one that found the pool empty, just logs a
// warning.
void UiDonateOfferTripleIconSystem::OnAfterIconHidden(const DonateOfferDesc& desc) {
    if (desc.OfferId != shell::EOfferId::DonateTriple) return;
    if (!_pool.GiveBack(desc))
        PlixLogger::Warn(ELogTag::DonateOffer, "The given key '{}' was not present in the dictionary.", desc.ToString());
}

UiDonateOfferTripleScreenSystem::UiDonateOfferTripleScreenSystem(ui::UiPanelsAccess::ScreensAccess screens)
    : UiDonateOfferScreenSystemBase(std::move(screens)) {}

void UiDonateOfferTripleScreenSystem::InitImpl(shell::IContextForSystems& context) {
    if (ui::IScreensLookup* screens = Screens(context)) _uiScreen = ui::FindScreen<UiDonateOfferTripleScreen>(*screens);
}

void UiDonateOfferTripleScreenSystem::UpdateScreen(const DonateOfferDesc& desc) {
    if (desc.OfferId != shell::EOfferId::DonateTriple) return;
    // The pointer form of the cast gives null for another config type instead of throwing, so a
    // wrongly configured offer is logged and the screen keeps its earlier content.
    const auto* config = dynamic_cast<const ConfigDonateOfferTriple*>(&_donateOffersService->GetConfig(desc));
    if (config == nullptr) {
        PlixLogger::Err(ELogTag::DonateOffer, "{}: the offer is not configured as a triple offer", desc.ToString());
        return;
    }
    // A reward that yields no item list becomes an empty one, which makes the screen hide that
    // track's places.
    const auto items = [this](const std::shared_ptr<shell::RewardBase>& reward) {
        return SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(*_rewardsService, reward.get())
            .value_or(std::vector<SimpleRewardItem>{});
    };
    _uiScreen->Set(desc, config->DonateId.Val(), config->Discount, config->DonateIdTrack1.Val(),
                   config->DonateIdTrack2.Val(), config->DonateIdTrack3.Val(), items(config->RewardTrack1()),
                   items(config->RewardTrack2()), items(config->RewardTrack3()));
}

void UiDonateOfferTripleScreenSystem::UpdateScreenTimer() {
    _uiScreen->SetTimer(_donateOffersService->GetSecsLeft(_uiScreen->Desc));
}

void UiDonateOfferTripleScreenSystem::CollectRewardAnimationData(std::optional<shell::EOfferId> offerId,
                                                                 std::optional<shell::EDonateId> donateId) {
    // An empty offerId compares unequal to the value, so it leaves here too.
    if (offerId != shell::EOfferId::DonateTriple || _uiScreen == nullptr) return;
    // The right side of an assignment is evaluated first, so if the screen throws on a product
    // name it can't match to a track, no command has been added yet. An empty donateId still adds
    // a command, with no items in it.
    _flyingRewardCmd->Add().RewardAnimationItemsData = _uiScreen->GetFlyingRewardItems(donateId);
}

}  // namespace tapcast::features
