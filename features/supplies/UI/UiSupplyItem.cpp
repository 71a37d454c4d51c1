/*
 * Fills one shop row with the figures it is handed and turns taps into purchase and use commands.
 * Init has to come first, as it stores the signals and the id that the info text and both tap
 * handlers need. A tap changes no count or price here: it only posts a command, and new figures
 * come back later through the setters.
 */
#include "features/supplies/UI/UiSupplyItem.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/EnumTextKey.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

using shell::ESupplyId;
using EState = ui::UiElementState::EState;

void UiSupplyItem::Init(const shell::IContextForUi& context, ESupplyId id) {
    _purchaseCmd = &context.PlixSignals().Get<SupplyPurchaseCmd>();
    _useCmd = &context.PlixSignals().Get<SupplyUseCmd>();
    _id = id;
    _nameText.Require().SetText(shell::LocalizationHelper::GetString(shell::EnumTextKey("supply_", id, "_name")));
    if (const auto& assets = context.Assets().Supplies) {
        platform::scene::Image& icon = _iconImage.Require();
        icon.SetSprite(assets->GetIcon(id));
        icon.SetNativeSize();
    }
    ui::UiButton& purchase = _purchaseButton.Require();
    purchase.Init(context);
    purchase.UpdateOnClick([this] { OnPurchaseTap(); });
    ui::UiElementState& use = _useButtonState.Require();
    use.Init(context);
    // The use button is found through its state element; an element without a main button simply
    // gets no tap handler.
    if (ui::UiButton* useButton = use.FindMainButton()) useButton->UpdateOnClick([this] { OnUseTap(); });
}

void UiSupplyItem::SetInfo(float duration, float value) {
    platform::LocalizedTextComponent& info = _infoTextLocalize.Require();
    info.SetEntry(shell::EnumTextKey("supply_", _id, "_info"));
    using shell::LocalizationExtensions;
    // All the arguments are filled whichever of them the entry uses, so its text can pick the unit
    // it wants: 90 seconds give 90 for SECS, 1 for MINS and 0 for HOURS.
    LocalizationExtensions::SetString(info, "SECS", platform::Numbers::ToString(duration));
    LocalizationExtensions::SetString(info, "MINS", shell::StrHelper::StrTimeMins(duration));
    LocalizationExtensions::SetString(info, "HOURS", shell::StrHelper::StrTimeHours(duration));
    LocalizationExtensions::SetString(info, "VAL", shell::IsRewind(_id) ? shell::StrNumbExtension::StrNumbLength3(value, 2)
                                                                 : platform::Numbers::ToString(value));
}

void UiSupplyItem::SetText(platform::scene::Label& label, const std::string& text) {
    // Refreshes often bring the same figure again, and the comparison spares the label a needless
    // text change.
    if (label.Text() != text) label.SetText(text);
}

void UiSupplyItem::SetCost(int cost) {
    // The buffer is shared with SetHaveCount, so assign must replace what the last call left
    // before the number is appended.
    _buffer.assign(shell::StrHelper::GoldIcon);
    platform::Numbers::Append(_buffer, static_cast<std::int32_t>(cost));
    SetText(_costText.Require(), _buffer);
}

void UiSupplyItem::SetPurchaseReadyState(bool isReady) {
    _purchaseButtonState.Require().Set(isReady ? EState::Idle : EState::Unable);
}

void UiSupplyItem::SetHaveCount(int count) {
    _useButtonState.Require().Set(count <= 0 ? EState::Unable : EState::Idle);
    // Built on the first call and then shared by all rows, since the sized "x" does not depend on
    // the row.
    static const std::string x = shell::StrHelper::SizedInUI("x", kCountXSize);
    _buffer.assign(x);
    platform::Numbers::Append(_buffer, static_cast<std::int32_t>(count));
    SetText(_countText.Require(), _buffer);
}

void UiSupplyItem::OnPurchaseTap() {
    SupplyPurchaseCmd& cmd = _purchaseCmd->Add();
    cmd.Id = _id;
    // With false the purchase follows the bulk mode; true would buy a single one and use it at
    // once.
    cmd.IsUse = false;
}

void UiSupplyItem::OnUseTap() { _useCmd->Add().Id = _id; }

}  // namespace tapcast::features
