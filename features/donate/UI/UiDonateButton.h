#pragma once
// The buy button of every purchase screen: it shows the product's price (the store's, or the
// fallback in dollars until the store has one), and, when the screen has the text, the price
// before the discount. A tap asks for the purchase and spins until the purchase is over or
// the screen hides. Screens call SetId whenever they show a product and pass their show and
// hide on through OnScreenShown and OnScreenHidden.

#include <memory>
#include <string>

#include "features/donate/Commands/DonateRequestCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/types/EDonateId.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiLoadingSpinner.h"

namespace tapcast::modules {
class PaymentsManager;
}

namespace tapcast::features {

// The two price texts of a button.
struct DonatePriceTexts {
    std::string Price;
    std::string PriceWithoutDiscount;

    // prefix + symbol + price, and symbol + the price before `discount` (a fraction). A
    // discount of 1 or more has no price before it: the price alone, with a warning.
    static DonatePriceTexts Make(double price, const std::string& symbol, float discount, const std::string& prefix);
};

class UiDonateButton : public ui::UiButton {
public:
    UiDonateButton() = default;
    UiDonateButton(const UiDonateButton& other);
    ~UiDonateButton() override;

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _priceText;
    platform::scene::Ref<platform::scene::Label> _priceWithoutDiscountText;  // may be absent
    platform::scene::Ref<platform::scene::SceneObject> _bodyGO;
    platform::scene::Ref<platform::scene::SceneObject> _loadingGO;

    void Init(const shell::IContextForUi& context) override;
    void SetId(shell::EDonateId id, float discount = 0, std::string prefix = {});
    // Fetches the price again while the store has not given its own.
    void OnScreenShown();
    void OnScreenHidden();

    shell::EDonateId Id() const { return _id; }
    bool IsLoading() const { return _isLoading; }
    bool IsRealPriceRetrieved() const { return _isRealPriceRetrieved; }
    const ui::UiLoadingSpinner& Spinner() const { return _spinner; }

    std::unique_ptr<platform::scene::Component> Clone() const override;
    void RemapReferences(const platform::scene::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void OnTap();
    void UpdatePriceTexts();
    void SetLoading(bool isLoading);

    plix::PlixSignal<DonateRequestCmd>* _requestCmd = nullptr;
    modules::PaymentsManager* _paymentsManager = nullptr;
    ui::UiLoadingSpinner _spinner;
    shell::EDonateId _id{};
    float _discount = 0;
    std::string _prefix;
    bool _isRealPriceRetrieved = false;
    bool _isLoading = false;
    // The loading-end callback may outlive the button; it reads this first.
    std::shared_ptr<UiDonateButton*> _self = std::make_shared<UiDonateButton*>(this);
};

// The buy button that shows no price: the special offer's. A tap asks for the purchase.
class UiDonateButtonNoPrice : public ui::UiButton {
public:
    static constexpr const char* kTextKey = "donate_offer_buy";

    UiDonateButtonNoPrice() = default;
    UiDonateButtonNoPrice(const UiDonateButtonNoPrice& other);

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _donate_btn_text;

    void Init(const shell::IContextForUi& context) override;
    void SetId(shell::EDonateId id);

    shell::EDonateId Id() const { return _id; }

    std::unique_ptr<platform::scene::Component> Clone() const override;
    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    plix::PlixSignal<DonateRequestCmd>* _requestCmd = nullptr;
    shell::EDonateId _id{};
};

}  // namespace tapcast::features
