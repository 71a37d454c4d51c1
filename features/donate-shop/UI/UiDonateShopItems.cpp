/*
 * Fills the shop's rows with text and turns taps on them into commands. A row's Init looks up the
 * signals it will add to and hooks up its buttons; the setters then write the labels, and a tap
 * handler only adds commands, leaving the purchase or gift to whoever reads them. Gold packs, and
 * ticket packs sold for money, leave the buying to an inner buy button, so the rows pass on the
 * shown and hidden calls they get from the view. Init has to run before the rows are shown or
 * tapped.
 */
#include "features/donate-shop/UI/UiDonateShopItems.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Services/DonateHelper.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/texts/StrHelper.h"
#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

using platform::InvariantFormat;
using shell::StrHelper;

void SetDiscountValue(platform::LocalizedTextComponent& label, float discount) {
    shell::LocalizationExtensions::SetString(label, "VAL", InvariantFormat::Format(discount * 100.0f, "F0"));
}

namespace {

// A pack without a discount shows no badge (the label's parent).
void SetDiscountBadge(platform::LocalizedTextComponent* label, float discount) {
    // The label is optional in the scene, so a row laid out without one has no badge to update.
    if (label == nullptr) return;
    platform::scene::SceneObject* badge = label->Owner().Parent();
    // Set both ways, because a row can be filled again: going from 0.2 to 0 hides the badge, and
    // going back shows it.
    if (badge != nullptr) badge->SetActive(discount != 0);
    // At 0 the old text stays in place under the hidden badge.
    if (discount != 0) SetDiscountValue(*label, discount);
}

}  // namespace

// ---- gold pack

void UiDonateShopGoldItem::Init(const shell::IContextForUi& context) { _donateButton.Require().Init(context); }

// The discount is used twice: the buy button gets it with the product, and the row's own badge
// shows it. Safe to repeat with new values, as nothing is kept in the row.
void UiDonateShopGoldItem::Set(shell::EDonateId id, int gold, float discount) {
    _donateButton.Require().SetId(id, discount, "");
    _goldText.Require().SetText(std::string(StrHelper::GoldIcon) + " " + platform::Numbers::ToString(static_cast<std::int32_t>(gold)));
    SetDiscountBadge(_discountLocalize.Get(), discount);
}

void UiDonateShopGoldItem::OnScreenShown() { _donateButton.Require().OnScreenShown(); }
void UiDonateShopGoldItem::OnScreenHidden() { _donateButton.Require().OnScreenHidden(); }

// ---- supply

void UiDonateShopSupplyItem::Init(const shell::IContextForUi& context, int id) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _purchaseCmd = &signals.Get<SupplyPurchaseCmd>();
    _audioPlayCmd = &signals.Get<shell::AudioPlayCmd>();
    _shopScrollCmd = &signals.Get<DonateShopScrollCmd>();
    // The position is cast without a check, so the order of the rows in the scene must follow the
    // values of ESupplyId: the first row becomes the supply with value 0.
    _id = static_cast<shell::ESupplyId>(id);
    std::string name = plix::EnumToString(_id);
    // The name becomes part of a lower-case text key, so Fireboost looks up
    // "supply_fireboost_name". Renaming an enumerator therefore needs a matching text key. The
    // unsigned char parameter matters because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (platform::scene::Label* text = _nameText.Get()) text->SetText(shell::LocalizationHelper::GetString("supply_" + name + "_name"));
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { OnTap(); });
}

bool UiDonateShopSupplyItem::IsRewind() const { return shell::IsRewind(_id); }

bool UiDonateShopSupplyItem::IsIncomeBoost() const {
    return _id == shell::ESupplyId::TapIncomeBoost || _id == shell::ESupplyId::PassiveIncomeBoost || _id == shell::ESupplyId::Fireboost;
}

void UiDonateShopSupplyItem::SetInfo(float value, float duration, float cost) {
    // A rewind keeps its multiplier, duration and cost labels as they are laid out; all three
    // arguments are ignored.
    if (IsRewind()) return;
    // Only income boosts write the multiplier, as "x2" for a value of 2. For other supplies the
    // label is not touched.
    if (IsIncomeBoost())
        if (platform::scene::Label* text = _multText.Get())
            text->SetText(StrHelper::SizedPercentInUI("x" + InvariantFormat::Format(value, "F0"), kMultPercent));
    if (platform::scene::Label* text = _durationText.Get()) {
        // The unit switches at exactly 60 seconds: 45 is written in seconds, 60 already goes
        // through the minutes branch.
        if (duration >= 60)
            text->SetText(StrHelper::StrTimeMins(duration) + " " + shell::LocalizationHelper::GetString("time_min"));
        else
            text->SetText(InvariantFormat::Format(duration, "F0") + " " + shell::LocalizationHelper::GetString("time_sec"));
    }
    // The cast drops the fraction, so a cost of 99.9 shows 99.
    if (platform::scene::Label* text = _costText.Get())
        text->SetText(std::string(StrHelper::GoldIcon) + platform::Numbers::ToString(static_cast<std::int32_t>(cost)));
}

void UiDonateShopSupplyItem::OnTap() {
    // Init sets all three signals together, so this one check covers them; a tap before Init does
    // nothing.
    if (_purchaseCmd == nullptr) return;
    // The tap goes by the last SetPurchaseReady and does not compare gold with the cost itself, so
    // the flag must be refreshed when either changes. It starts false, which makes a tap scroll to
    // the gold packs.
    if (_isPurchaseReady) {
        SupplyPurchaseCmd& cmd = _purchaseCmd->Add();
        cmd.Id = _id;
        cmd.IsUse = true;
        _audioPlayCmd->Add().SoundType = shell::ESoundType::StuffsScreenPurchase;
        return;
    }
    _shopScrollCmd->Add().Target = donate_shop::EScroll::Golds;
    _audioPlayCmd->Add().SoundType = shell::ESoundType::ButtonTap;
}

// ---- free gift

void UiDonateShopGiftItem::Init(const shell::IContextForUi& context) {
    _takeCmd = &context.PlixSignals().Get<DonatesShopGiftTakeCmd>();
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { OnTakeTap(); });
    _timer.Require().Init(context.Assets().UseAnimatedTimers, "");
}

void UiDonateShopGiftItem::SetReadyState(bool isReady) {
    // The button and the timer are switched as opposites, so one call moves the row fully from one
    // state to the other.
    shell::SceneObjectExtensions::SetActiveSafe(_takeButtonGO.Get(), isReady);
    shell::SceneObjectExtensions::SetActiveSafe(_timerGO.Get(), !isReady);
    if (ui::UiIndicator* badge = _indicator.Get()) badge->Set(isReady ? 1 : 0);
}

void UiDonateShopGiftItem::SetTimer(float secs) { _timer.Require().ChangeTo(secs); }

void UiDonateShopGiftItem::OnTakeTap() {
    // The same class serves both gifts; the scene's _isGoldGift is what tells the reader of the
    // command which one was taken.
    if (_takeCmd != nullptr) _takeCmd->Add().IsGold = _isGoldGift;
}

// ---- ticket pack

void UiDonateShopAdSkipTicketItem::Init(const shell::IContextForUi& context, int id, const ConfigDonates& configDonates) {
    _adSkipTicketPurchaseCmd = &context.PlixSignals().Get<AdSkipTicketPurchaseCmd>();
    _configDonates = &configDonates;
    _id = static_cast<shell::EAdSkipTicketId>(id);
    // Both settings must be on to sell for money. The result is stored here and decides which
    // button the later calls use, so a configuration change has no effect until Init runs again.
    _isSoldForMoney = configDonates.UseExtendedAdSkipTicketDonateShop && configDonates.AdSkipTicketIAP;
    UiDonateShopAdSkipTicketItemButton& gold = _purchaseButton.Require();
    UiDonateButton& money = _donateButton.Require();
    gold.Owner().SetActive(!_isSoldForMoney);
    money.Owner().SetActive(_isSoldForMoney);
    // Only the button that stays visible is initialised. This is why the shown and hidden calls
    // below reach the buy button only when the pack is sold for money.
    if (_isSoldForMoney) {
        money.Init(context);
        // The buy button gets a discount of 0; the row's own badge shows it through SetDiscount.
        money.SetId(DonateHelper::EAdSkipTicketIdToEDonateId(_id), 0, "");
    } else {
        gold.Init(context, [this] { OnPurchaseTap(); });
    }
}

void UiDonateShopAdSkipTicketItem::SetDiscount(float discount) { SetDiscountBadge(_discountLocalize.Get(), discount); }

void UiDonateShopAdSkipTicketItem::SetReward(int tickets) {
    _adSkipTicketText.Require().SetText(std::string(StrHelper::AdSkipTicket) + " " +
                                        platform::Numbers::ToString(static_cast<std::int32_t>(tickets)));
}

void UiDonateShopAdSkipTicketItem::SetPurchaseState(bool isReady, int cost) { _purchaseButton.Require().SetPurchaseReadyState(isReady, cost); }

void UiDonateShopAdSkipTicketItem::OnScreenShown() {
    if (_isSoldForMoney) _donateButton.Require().OnScreenShown();
}

void UiDonateShopAdSkipTicketItem::OnScreenHidden() {
    if (_isSoldForMoney) _donateButton.Require().OnScreenHidden();
}

void UiDonateShopAdSkipTicketItem::OnPurchaseTap() {
    if (_adSkipTicketPurchaseCmd != nullptr) _adSkipTicketPurchaseCmd->Add().Id = _id;
}

}  // namespace tapcast::features
