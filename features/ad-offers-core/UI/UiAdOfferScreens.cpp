/*
 * Writes a reward amount with a leading plus sign into the label of the money or gold screen;
 * without a label the call does nothing.
 */
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"

#include <string>

#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

void UiAdMoneyScreen::SetReward(float amount) {
    if (platform::scene::Label* text = _moneyText.Get()) text->SetText("+" + shell::StrNumbExtension::StrNumb(amount, 1, true));
}

void UiAdGoldScreen::SetReward(int amount) {
    if (platform::scene::Label* text = _goldText.Get()) text->SetText("+" + shell::StrNumbExtension::StrNumb(amount, 1, true));
}

}  // namespace tapcast::features
