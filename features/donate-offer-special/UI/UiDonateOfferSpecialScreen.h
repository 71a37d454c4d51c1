#pragma once
// The special offer's screen: its reward rows (made from a template row, a plus sign before
// every row but the first, a no-ads row showing its icon alone), the store price and the price
// before the discount, the discount badge, the offer's pictures, a two-colour countdown and
// the buy button. A purchase's rows fly to the head-up display; the rows go when it hides.
// Each reward part keeps a row of its own, a repeated one too.

#include <string>
#include <utility>
#include <vector>

#include "features/donate-offer-special/UI/UiDonateOfferSpecialItem.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/donate/UI/UiDonateButton.h"
#include "features/rewards/Services/SimpleRewardItem.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/flying/FlyingRewardItem.h"
#include "ui/screens/UiClosableScreen.h"
#include "ui/widgets/UiAligners.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class RewardsIconAsset;

class UiDonateOfferSpecialScreen final : public ui::UiClosableScreen<UiDonateOfferSpecialScreen> {
public:
    static constexpr const char* kHeadKey = "donate_offer_special_0_head";
    static constexpr const char* kTimerPrefixKey = "donate_offer_timer_prefix";
    static constexpr const char* kTimerPrefixColor = "#000000";
    static constexpr const char* kTimerTimeColor = "#EB1F26";

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _headText;
    platform::scene::Ref<platform::scene::Label> _descText;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;
    platform::scene::Ref<UiDonateButtonNoPrice> _donateButton;
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::scene::Image> _bgSprite;
    platform::scene::Ref<platform::scene::Image> _characterSprite;
    platform::scene::Ref<platform::scene::Label> _priceText;
    platform::scene::Ref<platform::scene::Label> _priceWithoutDiscountText;
    platform::scene::Ref<platform::scene::SceneObject> donateOfferSpecialItem;  // the template row, inactive
    platform::scene::Ref<platform::scene::SceneObject> contentTransform;        // the rows' parent
    platform::scene::Ref<ui::UiVerticalAligner> _contentAligner;                // may be absent
    platform::scene::Ref<platform::scene::Label> _debugItemID;

    DonateOfferDesc Desc;

    void Set(const DonateOfferDesc& desc, float discount, const std::string& backgroundSprite,
             const std::string& characterSprite, const std::string& currencySymbol, double price,
             const std::vector<SimpleRewardItem>& items, bool showDebugId);
    void SetTimer(float secsLeft);
    // The rows now on the screen as flying items, in row order; the same list every time.
    const std::vector<ui::FlyingRewardItem>& GetFlyingRewardItems();

    // The rows now on the screen, in creation order.
    const std::vector<std::pair<SimpleRewardItem, UiDonateOfferSpecialItem*>>& Rows() const { return _rows; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void OnPreHide() override;

private:
    void CreateItems(const std::vector<SimpleRewardItem>& items);
    void DestroyRows();

    std::vector<std::pair<SimpleRewardItem, UiDonateOfferSpecialItem*>> _rows;
    std::vector<ui::FlyingRewardItem> _flyingRewardItems;
    const RewardsIconAsset* _rewardsSimpleAssets = nullptr;
};

}  // namespace tapcast::features
