/*
 * Goes through the frame's icon taps and answers those carrying this offer's id with a remove
 * command for the short offer and a show command for the screen.
 */
#include "features/ad-progressive-gold/Systems/UiAdProgressiveGoldIconSystem.h"

#include "features/ad-progressive-gold/UI/UiAdProgressiveGoldScreen.h"

namespace tapcast::features {

void UiAdProgressiveGoldIconSystem::Run() {
    for (const ui::IconTappedEvent& e : _iconTappedEvent) {
        if (e.Id != shell::EIconId::AdProgressiveGold) continue;
        _offerRemoveCmd->Add().Id = shell::EOfferId::AdGoldProgressive;
        _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiAdProgressiveGoldScreen>();
    }
}

}  // namespace tapcast::features
