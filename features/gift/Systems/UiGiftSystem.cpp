/*
 * Init resolves the config, the two services and the screen once and keeps them as raw pointers
 * that Run then uses without looking them up again. Run reads the frame's signals in a fixed
 * order: icon taps become show commands, a shown event fills the screen through OnShown, and after
 * that a watched video or a spent ticket can pay. Filling first means that a payment in the same
 * frame finds the reward already set.
 */
#include "features/gift/Systems/UiGiftSystem.h"

#include <memory>
#include <stdexcept>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/gift/UI/UiGiftScreen.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

UiGiftSystem::UiGiftSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {
    if (!_screensAccess) throw std::invalid_argument("UiGiftSystem needs the screens");
}

void UiGiftSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // A missing config stops the start with an exception, while a missing screen further down only
    // warns and leaves Run idle.
    _config = context.Configs().AdOffers.get();
    if (_config == nullptr) throw std::logic_error("UiGiftSystem needs ConfigAdOffers");
    _rewards = &context.Services().Get<RewardsService>();
    _noAdsFull = &context.Services().Get<NoAdsFullService>();
    _screen = ui::FindScreen<UiGiftScreen>(_screensAccess(context));
    if (_screen == nullptr) plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiGiftSystem: no gift screen in the scene");
}

void UiGiftSystem::Run() {
    if (_screen == nullptr) return;
    constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiGiftScreen>();
    for (const ui::IconTappedEvent& tapped : _iconTappedEvent)
        if (tapped.Id == shell::EIconId::Gift) _screenShowCmd->Add().ScreenType = kScreen;
    // The fill happens at most once a frame, however many shown events arrived.
    if (shell::EventExtensions::IsShown<UiGiftScreen>(_screenShownEvent)) OnShown();
    // The screen pays once per showing; a video that comes back after it hid pays nothing.
    if (_screen->IsShown() && (shell::EventExtensions::IsWatched(_adWatchedEvent, shell::EAdId::AdGiftMoney) ||
                               shell::EventExtensions::IsWatched(_adSkipTicketUsedEvent, shell::EAdId::AdGiftMoney)))
        _screen->ApplyVideoReward();
}

void UiGiftSystem::OnShown() {
    _shortOfferRemoveCmd->Add().Id = shell::EOfferId::Gift;
    // The shared pointer keeps the reward instance alive while ExtractMoney reads it through a raw
    // pointer. Without a configured GiftReward that pointer is null.
    const std::shared_ptr<shell::RewardBase> gift = _config->GiftReward ? _config->GiftReward->GetInst() : nullptr;
    _screen->SetReward(_rewards->ExtractMoney(gift.get()));
    _screen->SetRvMultiText(_config->RvMultiForGiftReward);
    // Ownership is read at each showing, so a purchase made between two showings changes the
    // buttons at the next one.
    _screen->SetScreenButtons(_config->IsActiveRvMultiplierGiftReward, _noAdsFull->IsPurchased());
}

}  // namespace tapcast::features
