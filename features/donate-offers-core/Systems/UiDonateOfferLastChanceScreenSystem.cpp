/*
 * Hands the offer of a last-chance signal to the scene's last-chance screen. Init reads the config
 * switch and looks the screen up once; Run needs both, and a signal in the frame, before it does
 * anything.
 */
#include "features/donate-offers-core/Systems/UiDonateOfferLastChanceScreenSystem.h"

#include <stdexcept>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiDonateOfferLastChanceScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Configs().Donates) throw std::logic_error("the last-chance screen needs ConfigDonates");
    _shouldRun = context.Configs().Donates->IsLastChanceOn;
    _screen = _screens ? ui::FindScreen<UiDonateOfferLastChanceScreen>(_screens(context)) : nullptr;
    // A missing screen matters only with last chance on, as Run stops at the switch otherwise.
    if (_screen == nullptr && _shouldRun)
        plix::PlixLogger::Warn(plix::ELogTag::DonateOffer, "no last-chance screen in the scene");
}

void UiDonateOfferLastChanceScreenSystem::Run() {
    if (!_shouldRun || _screen == nullptr || _lastChanceShowEvent->IsEmpty()) return;
    // The screen holds one offer, so one signal is taken however many the frame has.
    _screen->Set(_lastChanceShowEvent->GetAny().Desc);
}

}  // namespace tapcast::features
