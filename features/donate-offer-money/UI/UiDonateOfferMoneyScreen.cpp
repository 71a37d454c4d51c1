/*
 * Puts one money offer on the screen. InitScreen prepares the buy button and the countdown, Set
 * then writes the offer's texts, amounts and discount, and SetTimer moves the countdown on its own
 * without touching the rest. The button is also told when the screen is about to show and to hide.
 */
#include "features/donate-offer-money/UI/UiDonateOfferMoneyScreen.h"

#include <string>

#include "features/donate-offers-core/UI/DonateOfferDiscountText.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/localization/LocalizedString.h"

namespace tapcast::features {

// Builds the table key from the config's index: 2 gives "donate_offer_money_2_head", so each index
// in use needs a head and a description entry in TextTable.
std::string UiDonateOfferMoneyScreen::HeadKey(int textsIndex) {
    return "donate_offer_money_" + std::to_string(textsIndex) + "_head";
}

std::string UiDonateOfferMoneyScreen::DescKey(int textsIndex) {
    return "donate_offer_money_" + std::to_string(textsIndex) + "_desc";
}

void UiDonateOfferMoneyScreen::InitScreen(shell::IContextForUi& context) {
    UiClosableScreen::InitScreen(context);
    _donateButton.Require().Init(context);
    _timer.Require().Init(context.Assets().UseAnimatedTimers,
                          platform::LocalizedString("TextTable", kTimerPrefixKey).GetLocalizedString());
}

void UiDonateOfferMoneyScreen::OnPreShow() { _donateButton.Require().OnScreenShown(); }

void UiDonateOfferMoneyScreen::OnPreHide() { _donateButton.Require().OnScreenHidden(); }

void UiDonateOfferMoneyScreen::Set(const DonateOfferDesc& desc, float money, float subs, float discount, int textsIndex,
                                   bool showDebugId) {
    // Kept for the screen system, which asks for the seconds left of this offer at each timer
    // update.
    Desc = desc;
    _headText.Require().SetText(platform::LocalizedString("TextTable", HeadKey(textsIndex)).GetLocalizedString());
    _descText.Require().SetText(platform::LocalizedString("TextTable", DescKey(textsIndex)).GetLocalizedString());
    _moneyText.Require().SetText(shell::StrNumbExtension::StrNumb(money, 1, true));
    if (subs >= 1) _subsText.Require().SetText(shell::StrNumbExtension::StrNumb(subs, 1, true));
    // Uses the same limit as the text above: at 0.5 the reward object is hidden and the label
    // keeps its old text, at 1 both are updated.
    shell::SceneObjectExtensions::SetActiveSafe(_subsRewardGO.Get(), subs >= 1);
    SetDiscountText(_discountLocalize.Require(), discount);
    _donateButton.Require().SetId(desc.DonateId, discount, "");
    // The debug label is required just when the flag is set; otherwise it is left as it is.
    if (showDebugId) {
        platform::scene::Label& debug = _debugItemID.Require();
        debug.SetText(plix::EnumToString(desc.DonateId));
        debug.Owner().SetActive(true);
    }
}

void UiDonateOfferMoneyScreen::SetTimer(float secsLeft) { _timer.Require().ChangeTo(secsLeft); }

}  // namespace tapcast::features
