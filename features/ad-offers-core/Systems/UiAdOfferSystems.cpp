/*
 * Ties each offer system to its screen type and fills the money and gold screens. InitImpl looks
 * the screen up once and keeps the pointer. UpdateScreen, which the base calls for each showing,
 * asks RewardsService for the amount of the configured reward and hands it to the screen.
 */
#include "features/ad-offers-core/Systems/UiAdOfferSystems.h"

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/rewards/Services/RewardsService.h"
#include "game/shell/models/ConfigReward.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

namespace {

template <class TScreen>
TScreen* FindIn(ui::IScreensLookup* screens) {
    // Null is passed through, so without screens UpdateScreen simply does nothing.
    return screens != nullptr ? ui::FindScreen<TScreen>(*screens) : nullptr;
}

const shell::RewardBase* InstOf(const std::shared_ptr<shell::ConfigReward>& asset) {
    // The raw pointer owns nothing; the instance has to be kept alive by another holder while the
    // amount is extracted.
    return asset ? asset->GetInst().get() : nullptr;
}

}  // namespace

shell::ScreenType UiAdMoneySystem::ScreenType() const { return shell::ScreenType::Of<UiAdMoneyScreen>(); }
shell::ScreenType UiAdGoldSystem::ScreenType() const { return shell::ScreenType::Of<UiAdGoldScreen>(); }
shell::ScreenType UiAdSupplySystem::ScreenType() const { return shell::ScreenType::Of<UiAdSupplyScreen>(); }

void UiAdMoneySystem::InitImpl(shell::IContextForSystems& context) { _uiScreen = FindIn<UiAdMoneyScreen>(Screens(context)); }

void UiAdMoneySystem::UpdateScreen() {
    if (_uiScreen != nullptr) _uiScreen->SetReward(_rewardsService->ExtractMoney(InstOf(_configAdOffers->AdMoneyReward)));
}

void UiAdGoldSystem::InitImpl(shell::IContextForSystems& context) { _uiScreen = FindIn<UiAdGoldScreen>(Screens(context)); }

void UiAdGoldSystem::UpdateScreen() {
    if (_uiScreen != nullptr) _uiScreen->SetReward(_rewardsService->ExtractGold(InstOf(_configAdOffers->AdGoldReward)));
}

}  // namespace tapcast::features
