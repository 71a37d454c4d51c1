#pragma once
// The views of the donation shop, laid out in advance in the screen; configuration picks one
// at start. The base view holds the piggy bank, the gold packs and the close button; the
// simple view adds nothing; the extended view adds the free gifts and supplies for gold; the
// ticket view adds the ticket packs.

#include <span>
#include <string_view>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/Commands/DonateShopExtendedAdSkipTicketScrollCmd.h"
#include "features/donate-shop/Commands/DonateShopScrollCmd.h"
#include "features/donate-shop/UI/UiDonateShopItems.h"
#include "features/donate-shop/UI/UiDonateShopPiggyItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
class IContextForSystems;
}  // namespace tapcast::shell

namespace tapcast::features {

class NoAdsFullService;

class UiDonateShopView : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<UiDonateShopPiggyItem> _piggyItem;
    std::vector<platform::scene::Ref<UiDonateShopGoldItem>> _goldsItems;
    platform::scene::Ref<ui::UiButton> _closeButton;

    // The piggy item, the gold packs' buy buttons, and the close button adding a hide of the shop.
    virtual void InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates);
    virtual void FreeScreen() {}
    virtual void OnPreShow();
    virtual void OnPreHide();

    UiDonateShopPiggyItem& GetPiggy() const { return _piggyItem.Require(); }
    // By position; throws std::out_of_range past the laid-out items.
    UiDonateShopGoldItem& GetGold(std::size_t index) const { return _goldsItems.at(index).Require(); }
    std::size_t GoldsCount() const { return _goldsItems.size(); }
    // The view's class name, for the shop's messages.
    virtual std::string_view ClassName() const = 0;

protected:
    UiDonateShopView() = default;

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

// Gold packs and the piggy bank only.
class UiDonateShopSimpleView final : public UiDonateShopView {
public:
    static constexpr std::string_view kClassName = "UiDonateShopSimpleView";
    std::string_view ClassName() const override { return kClassName; }
};

// Adds the free gifts and the supplies bought for gold, in a scroll view.
class UiDonateShopExtendedView final : public UiDonateShopView {
public:
    static constexpr std::string_view kClassName = "UiDonateShopExtendedView";
    using EScroll = donate_shop::EScroll;

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _goldPanelRT;
    std::vector<platform::scene::Ref<UiDonateShopSupplyItem>> _supplies;
    platform::scene::Ref<platform::scene::RectTransform> _giftsPanelRT;
    platform::scene::Ref<UiDonateShopGiftItem> _moneyGift;
    platform::scene::Ref<UiDonateShopGiftItem> _goldGift;
    platform::scene::Ref<ui::UiScrollView> _scrollView;

    void InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates) override;
    std::string_view ClassName() const override { return kClassName; }

    std::span<const platform::scene::Ref<UiDonateShopSupplyItem>> GetSupplies() const { return _supplies; }
    UiDonateShopGiftItem& MoneyGift() const { return _moneyGift.Require(); }
    UiDonateShopGiftItem& GoldGift() const { return _goldGift.Require(); }
    // Throws std::out_of_range ("scroll") for a value outside EScroll.
    void ScrollTo(EScroll target);
};

// Adds the ticket packs, in a scroll view; their panel is left out once no-ads-full is owned.
class UiDonateShopExtendedAdSkipTicketView final : public UiDonateShopView {
public:
    static constexpr std::string_view kClassName = "UiDonateShopExtendedAdSkipTicketView";

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _goldPanelRT;
    platform::scene::Ref<platform::scene::RectTransform> _adSkipTicketPanelRT;
    platform::scene::Ref<ui::UiScrollView> _scrollView;
    platform::scene::Ref<platform::scene::RectTransform> _scrollContentRT;
    std::vector<platform::scene::Ref<UiDonateShopAdSkipTicketItem>> _adSkipTicketItems;
    platform::scene::Ref<platform::scene::Label> _adSkipTicketText;

    void InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates) override;
    void OnPreShow() override;
    void OnPreHide() override;
    std::string_view ClassName() const override { return kClassName; }

    // By position; throws std::out_of_range past the laid-out items.
    UiDonateShopAdSkipTicketItem& GetAdSkipTicket(std::size_t index) const { return _adSkipTicketItems.at(index).Require(); }
    std::size_t AdSkipTicketsCount() const { return _adSkipTicketItems.size(); }
    void SetAdSkipTicketCount(int count);
    // Throws std::out_of_range ("scroll") for a value outside EExtendedShopScroll.
    void ScrollTo(EExtendedShopScroll target);
    // The scrolled content loses the panel's height and the scroll view its range.
    void ResizeScrollViewContent(const platform::scene::RectTransform& panel);

private:
    const shell::IContextForSystems* _contextForSystems = nullptr;
    const NoAdsFullService* _noAdsFullService = nullptr;
};

}  // namespace tapcast::features
