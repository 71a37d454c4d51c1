/*
 * Shows one offer and rebuilds its reward rows from a template at each Set. InitScreen must come
 * first, because it initialises the button and the timer and keeps the icon table that the rows
 * read. Set stores the offer, writes its texts and pictures and hands the items to CreateItems,
 * which pairs each item with its row in _rows. GetFlyingRewardItems reads those pairs, so it has
 * something to return only between a Set with items and the next hide.
 */
#include "features/donate-offer-special/UI/UiDonateOfferSpecialScreen.h"

#include "features/donate-offers-core/UI/DonateOfferDiscountText.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/localization/LocalizedString.h"
#include "platform/scene/Scene.h"

namespace tapcast::features {

using shell::ESimpleRewardItemType;

void UiDonateOfferSpecialScreen::InitScreen(shell::IContextForUi& context) {
    UiClosableScreen::InitScreen(context);
    _donateButton.Require().Init(context);
    _rewardsSimpleAssets = context.Assets().RewardsSprites.get();
    _timer.Require().Init(context.Assets().UseAnimatedTimers,
                          platform::LocalizedString("TextTable", kTimerPrefixKey).GetLocalizedString());
    // The template stays inactive so that it does not show as a row itself; its copies are
    // switched on one by one in CreateItems.
    if (platform::scene::SceneObject* row = donateOfferSpecialItem.Get()) row->SetActive(false);
}

void UiDonateOfferSpecialScreen::OnPreHide() { DestroyRows(); }

void UiDonateOfferSpecialScreen::Set(const DonateOfferDesc& desc, float discount, const std::string& backgroundSprite,
                                     const std::string& characterSprite, const std::string& currencySymbol, double price,
                                     const std::vector<SimpleRewardItem>& items, bool showDebugId) {
    Desc = desc;
    _headText.Require().SetText(platform::LocalizedString("TextTable", kHeadKey).GetLocalizedString());
    shell::SceneObjectExtensions::SetActiveSafe(_descText.Require().Owner(), false);
    const DonatePriceTexts prices = DonatePriceTexts::Make(price, currencySymbol, discount, "");
    _priceText.Require().SetText(prices.Price);
    _priceWithoutDiscountText.Require().SetText(prices.PriceWithoutDiscount);
    SetDiscountText(_discountLocalize.Require(), discount);
    _donateButton.Require().SetId(desc.DonateId);
    // An empty name leaves the image as it is, so a picture from an earlier Set stays.
    if (!backgroundSprite.empty()) _bgSprite.Require().SetSprite(backgroundSprite);
    if (!characterSprite.empty()) _characterSprite.Require().SetSprite(characterSprite);
    CreateItems(items);
    if (showDebugId) {
        platform::scene::Label& debug = _debugItemID.Require();
        debug.SetText(plix::EnumToString(desc.DonateId));
        debug.Owner().SetActive(true);
    }
}

void UiDonateOfferSpecialScreen::SetTimer(float secsLeft) {
    _timer.Require().ChangeTo(secsLeft, true, kTimerPrefixColor, kTimerTimeColor);
}

void UiDonateOfferSpecialScreen::DestroyRows() {
    // An object already being destroyed is not destroyed a second time. The list is cleared in
    // either case, so no pointer to a dead row remains.
    for (auto& [item, row] : _rows)
        if (row != nullptr && !row->Owner().IsBeingDestroyed()) GetScene().Destroy(row->Owner());
    _rows.clear();
}

void UiDonateOfferSpecialScreen::CreateItems(const std::vector<SimpleRewardItem>& items) {
    platform::scene::SceneObject& content = contentTransform.Require();
    content.DestroyChildren();
    // The pairs point at the children just destroyed, so they have to go before new ones are
    // added.
    _rows.clear();
    // Without items the template is not required and the aligner does not run.
    if (items.empty()) return;
    const platform::scene::SceneObject& templateRow = donateOfferSpecialItem.Require();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SimpleRewardItem& item = items[i];
        platform::scene::SceneObject& copy = GetScene().Instantiate(templateRow, &content);
        auto* row = copy.GetComponent<UiDonateOfferSpecialItem>();
        if (row == nullptr) throw std::logic_error("UiDonateOfferSpecialScreen: the template row has no UiDonateOfferSpecialItem");
        row->Prepare();
        const bool iconOnly = item.RewardType == ESimpleRewardItemType::NoAds || item.RewardType == ESimpleRewardItemType::NoAdsFull;
        // Static, so that the reference below has a lasting string to bind to when there is no
        // icon table.
        static const std::string kNoSprite;
        const std::string& sprite = _rewardsSimpleAssets != nullptr ? _rewardsSimpleAssets->GetIcon(item.RewardType) : kNoSprite;
        // For three items the third argument is false, true, true.
        row->Configure(sprite, item.RewardText, i > 0, iconOnly);
        copy.SetActive(true);
        _rows.emplace_back(item, row);
    }
    // Aligning waits until the last row exists and is active, so that one pass covers them all.
    if (ui::UiVerticalAligner* aligner = _contentAligner.Get()) aligner->Align();
}

// Refills one member list, so a later call overwrites what an earlier returned reference shows.
// The rows need no null check here, since CreateItems throws before it would store a null one.
const std::vector<ui::FlyingRewardItem>& UiDonateOfferSpecialScreen::GetFlyingRewardItems() {
    _flyingRewardItems.clear();
    for (const auto& [item, row] : _rows) {
        ui::FlyingRewardItem& fly = _flyingRewardItems.emplace_back();
        if (const platform::scene::RectTransform* rt = row->IconRectTransform()) fly.SourcePos = rt->Position();
        fly.SourceCorners = row->GetIconWorldCorners();
        fly.Sprite = row->IconSprite();
        fly.Type = item.RewardType;
    }
    return _flyingRewardItems;
}

}  // namespace tapcast::features
