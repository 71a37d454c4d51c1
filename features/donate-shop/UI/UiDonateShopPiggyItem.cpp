/*
 * Drives the piggy bank's row: its gold texts, its buy button and the info panel with the bonus
 * factors. Init binds the buttons and the product, SetInfo writes the list, and SetValues
 * refreshes the amounts and moves the selector along that list. The two must agree: line i of the
 * list belongs to piggy number i, and maxNumber is the number of the last line.
 */
#include "features/donate-shop/UI/UiDonateShopPiggyItem.h"

#include <algorithm>

#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

void UiDonateShopPiggyItem::Init(const shell::IContextForUi& context) {
    ui::UiButton& info = _infoButton.Require();
    info.Init(context);
    info.UpdateOnClick([this] { OnInfoTap(); });
    UiDonateButton& buy = _donateButton.Require();
    buy.Init(context);
    buy.SetId(shell::EDonateId::ShopPiggy, 0, "");
}

void UiDonateShopPiggyItem::SetInfo(const std::vector<float>& multsByNumber) {
    const std::string icon = shell::StrHelper::SizedInUI(shell::StrHelper::GoldIcon, kInfoIconSize);
    std::string text;
    for (std::size_t i = 0; i < multsByNumber.size(); ++i) {
        if (i > 0) text += '\n';
        text += icon;
        platform::InvariantFormat::AppendSpacedPercent(text, multsByNumber[i], 0);
    }
    _infoText.Require().SetText(std::move(text));
}

void UiDonateShopPiggyItem::SetValues(bool isFull, int goldTotal, int goldBonus, int number, int maxNumber) {
    shell::SceneObjectExtensions::SetActiveSafe(_fullGO.Get(), isFull);
    _goldBaseText.Require().SetText(platform::Numbers::ToString(static_cast<std::int32_t>(goldTotal)));
    _goldBonusText.Require().SetText(
        "+" + shell::StrNumbExtension::StrNumb(static_cast<std::int32_t>(goldBonus), 1, true) + std::string(shell::StrHelper::GoldIcon) +
        shell::StrHelper::SizedInUI(shell::LocalizationHelper::GetString(kBonusKey), kBonusTextSize));
    // A single factor leaves no way along the panel: the selector stays on the first line.
    const float step = maxNumber > 0 ? (_infoLastPosY - _infoFirstPosY) / static_cast<float>(maxNumber) : 0.0f;
    // Numbers past the last line stay on it. With the first line at -10, the last at -130 and
    // maxNumber 4, the step is -30: number 2 lands at -70, and number 7 is held to 4, at -130.
    const float y = _infoFirstPosY + step * static_cast<float>(std::min(number, maxNumber));
    _infoSelectorRT.Require().SetAnchoredPosition({0, y});
}

void UiDonateShopPiggyItem::OnInfoTap() {
    platform::scene::SceneObject& info = _infoGO.Require();
    info.SetActive(!info.ActiveInHierarchy());
}

void UiDonateShopPiggyItem::OnScreenShown() { _donateButton.Require().OnScreenShown(); }

void UiDonateShopPiggyItem::OnScreenHidden() {
    // Closes the info panel with the shop, so the next showing starts without it.
    _infoGO.Require().SetActive(false);
    _donateButton.Require().OnScreenHidden();
}

}  // namespace tapcast::features
