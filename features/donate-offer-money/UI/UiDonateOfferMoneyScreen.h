#pragma once
// The money offer's screen: head and description texts chosen by the offer, the money and (from
// one subscriber on) the subscribers it pays, the discount badge, the buy button with the store
// price and the price before the discount, and the countdown.

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/donate/UI/UiDonateButton.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiClosableScreen.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiDonateOfferMoneyScreen final : public ui::UiClosableScreen<UiDonateOfferMoneyScreen> {
public:
    static constexpr const char* kTimerPrefixKey = "donate_offer_timer_prefix";

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _headText;
    platform::scene::Ref<platform::scene::Label> _descText;
    platform::scene::Ref<platform::scene::Label> _moneyText;
    platform::scene::Ref<platform::scene::Label> _subsText;
    platform::scene::Ref<platform::scene::SceneObject> _subsRewardGO;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;
    platform::scene::Ref<UiDonateButton> _donateButton;
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::scene::Label> _debugItemID;

    DonateOfferDesc Desc;

    // The head and description keys of a texts index.
    static std::string HeadKey(int textsIndex);
    static std::string DescKey(int textsIndex);

    void Set(const DonateOfferDesc& desc, float money, float subs, float discount, int textsIndex, bool showDebugId);
    void SetTimer(float secsLeft);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void OnPreShow() override;
    void OnPreHide() override;
};

}  // namespace tapcast::features
