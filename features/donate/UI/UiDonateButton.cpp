/*
 * Two store buttons that turn a tap into a DonateRequestCmd. UiDonateButton also shows the price
 * with the price before the discount, and a spinner from the tap until the command's callback
 * fires or the screen is hidden. UiDonateButtonNoPrice shows a fixed localized text and has no
 * loading state. Init supplies the command pool and SetId the product, so both are needed before a
 * tap asks for the right purchase.
 */
#include "features/donate/UI/UiDonateButton.h"

#include <utility>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrHelper.h"
#include "modules/payments/PaymentsManager.h"
#include "platform/scene/CloneMap.h"
#include "platform/tween/Tween.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;
using shell::StrHelper;

// The given price is the discounted one, and the earlier price is worked back from it: 7.5 with a
// discount of 0.25 gives 7.5 / 0.75 = 10. The prefix goes on the current price only.
DonatePriceTexts DonatePriceTexts::Make(double price, const std::string& symbol, float discount, const std::string& prefix) {
    DonatePriceTexts texts;
    texts.Price = prefix + symbol + StrHelper::StrDonatePrice(price);
    const float rest = 1.0f - discount;
    // A discount of 1 or more would divide by zero or give a negative price, so both texts show
    // the same amount.
    if (rest <= 0.0f) {
        PlixLogger::Warn(ELogTag::Donates, "discount {} leaves no price before it; the price is shown alone", discount);
        texts.PriceWithoutDiscount = symbol + StrHelper::StrDonatePrice(price);
        return texts;
    }
    texts.PriceWithoutDiscount = symbol + StrHelper::StrDonatePrice(price / static_cast<double>(rest));
    return texts;
}

// Copies the base and the widget references only. The id, discount, command pool and loading state
// are not carried over, so a clone needs its own Init and SetId.
UiDonateButton::UiDonateButton(const UiDonateButton& other)
    : UiButton(other),
      _priceText(other._priceText),
      _priceWithoutDiscountText(other._priceWithoutDiscountText),
      _bodyGO(other._bodyGO),
      _loadingGO(other._loadingGO) {}

// Loading callbacks hold their own copy of _self and can outlive the button; the null tells them
// it is gone.
UiDonateButton::~UiDonateButton() { *_self = nullptr; }

std::unique_ptr<platform::scene::Component> UiDonateButton::Clone() const { return std::make_unique<UiDonateButton>(*this); }

// The copied references still name the original's widgets until they are mapped to the clone's.
void UiDonateButton::RemapReferences(const platform::scene::CloneMap& map) {
    UiButton::RemapReferences(map);
    map.Remap(_priceText);
    map.Remap(_priceWithoutDiscountText);
    map.Remap(_bodyGO);
    map.Remap(_loadingGO);
}

void UiDonateButton::OnDestroy() {
    *_self = nullptr;
    _spinner.Kill();
    UiButton::OnDestroy();
}

void UiDonateButton::Init(const shell::IContextForUi& context) {
    UiButton::Init(context);
    _requestCmd = &context.PlixSignals().Get<DonateRequestCmd>();
    _paymentsManager = &context.PaymentsManager();
    _spinner.Build(_loadingGO.Get(), platform::LoopType::Incremental);
    _isLoading = false;
    UpdateOnClick([this] { OnTap(); });
}

void UiDonateButton::SetId(shell::EDonateId id, float discount, std::string prefix) {
    _id = id;
    _discount = discount;
    _prefix = std::move(prefix);
    UpdatePriceTexts();
}

void UiDonateButton::OnScreenShown() {
    // Asks again only while the last try got no price from the payments module, so a price that
    // arrives late appears on the next showing.
    if (!_isRealPriceRetrieved) UpdatePriceTexts();
}

void UiDonateButton::OnScreenHidden() { SetLoading(false); }

void UiDonateButton::UpdatePriceTexts() {
    // SetId may come before Init: the values are kept, and the texts wait for a later update.
    if (_paymentsManager == nullptr) return;
    double price = 0;
    std::string symbol;
    // The texts are written even when this returns false, and the flag makes OnScreenShown try
    // again.
    _isRealPriceRetrieved = _paymentsManager->TryGetPrice(plix::EnumToString(_id), price, symbol);
    const DonatePriceTexts texts = DonatePriceTexts::Make(price, symbol, _discount, _prefix);
    if (platform::scene::Label* label = _priceText.Get()) label->SetText(texts.Price);
    if (platform::scene::Label* label = _priceWithoutDiscountText.Get()) label->SetText(texts.PriceWithoutDiscount);
}

void UiDonateButton::OnTap() {
    if (_requestCmd == nullptr) return;
    DonateRequestCmd& cmd = _requestCmd->Add();
    cmd.Id = _id;
    // Captures _self rather than this, because the purchase may end after the button has been
    // destroyed.
    cmd.CbVisualLoadingEnd = [self = _self] {
        if (*self != nullptr) (*self)->SetLoading(false);
    };
    SetLoading(true);
}

void UiDonateButton::SetLoading(bool isLoading) {
    _isLoading = isLoading;
    _spinner.Show(_bodyGO.Get(), _loadingGO.Get(), isLoading);
}

UiDonateButtonNoPrice::UiDonateButtonNoPrice(const UiDonateButtonNoPrice& other)
    : UiButton(other), _donate_btn_text(other._donate_btn_text) {}

std::unique_ptr<platform::scene::Component> UiDonateButtonNoPrice::Clone() const {
    return std::make_unique<UiDonateButtonNoPrice>(*this);
}

void UiDonateButtonNoPrice::RemapReferences(const platform::scene::CloneMap& map) {
    UiButton::RemapReferences(map);
    map.Remap(_donate_btn_text);
}

void UiDonateButtonNoPrice::Init(const shell::IContextForUi& context) {
    UiButton::Init(context);
    _requestCmd = &context.PlixSignals().Get<DonateRequestCmd>();
    UpdateOnClick([this] {
        // No loading callback is set; DonateSystem skips an empty one.
        if (_requestCmd != nullptr) _requestCmd->Add().Id = _id;
    });
}

void UiDonateButtonNoPrice::SetId(shell::EDonateId id) {
    _id = id;
    if (platform::scene::Label* label = _donate_btn_text.Get()) label->SetText(shell::LocalizationHelper::GetString(kTextKey));
}

}  // namespace tapcast::features
