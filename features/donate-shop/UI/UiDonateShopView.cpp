/*
 * Connects the shop's views to their rows and scrolling. The base view starts and forwards shown
 * and hidden calls to the piggy bank and gold packs; the larger views call the base first and then
 * handle their own rows. Closing goes out as a hide command and does not touch the screen
 * directly. InitScreen must come before the other calls, since it sets up the buttons and signals
 * they rely on.
 */
#include "features/donate-shop/UI/UiDonateShopView.h"

#include <stdexcept>

#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void UiDonateShopView::InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates) {
    (void)configDonates;
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _piggyItem.Require().Init(context);
    for (const auto& gold : _goldsItems) gold.Require().Init(context);
    ui::UiButton& close = _closeButton.Require();
    close.Init(context);
    // The handler reads _hideCmd through this at tap time, so it relies on the lookup above and on
    // the view outliving the button's use of it.
    close.UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateShopScreen>(); });
}

void UiDonateShopView::OnPreShow() {
    _piggyItem.Require().OnScreenShown();
    for (const auto& gold : _goldsItems) gold.Require().OnScreenShown();
}

void UiDonateShopView::OnPreHide() {
    _piggyItem.Require().OnScreenHidden();
    for (const auto& gold : _goldsItems) gold.Require().OnScreenHidden();
}

// ---- extended

void UiDonateShopExtendedView::InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates) {
    UiDonateShopView::InitScreen(context, configDonates);
    MoneyGift().Init(context);
    GoldGift().Init(context);
    // The index becomes the row's supply id, so reordering _supplies in the scene changes what
    // each row sells.
    for (std::size_t i = 0; i < _supplies.size(); ++i) _supplies[i].Require().Init(context, static_cast<int>(i));
    _scrollView.Require().Init(context.ScreenHelper());
}

void UiDonateShopExtendedView::ScrollTo(EScroll target) {
    ui::UiScrollView& scroll = _scrollView.Require();
    switch (target) {
        case EScroll::Top: return scroll.ScrollToPos(0);
        // The panel's position is read at each call, so the scroll follows the current layout.
        case EScroll::Golds: return scroll.ScrollToPos(_goldPanelRT.Require().AnchoredPosition().y);
        case EScroll::Gifts: return scroll.ScrollToPos(_giftsPanelRT.Require().AnchoredPosition().y);
    }
    throw std::out_of_range("scroll");
}

// ---- tickets

void UiDonateShopExtendedAdSkipTicketView::InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates) {
    UiDonateShopView::InitScreen(context, configDonates);
    // This view needs a context that is also an IContextForSystems, as the services are reached
    // through it; with any other, the reference cast throws std::bad_cast.
    _contextForSystems = &dynamic_cast<const shell::IContextForSystems&>(context);
    _noAdsFullService = &_contextForSystems->Services().Get<NoAdsFullService>();
    for (std::size_t i = 0; i < _adSkipTicketItems.size(); ++i)
        _adSkipTicketItems[i].Require().Init(context, static_cast<int>(i), configDonates);
    _scrollView.Require().Init(context.ScreenHelper());
}

void UiDonateShopExtendedAdSkipTicketView::OnPreShow() {
    UiDonateShopView::OnPreShow();
    for (const auto& item : _adSkipTicketItems) item.Require().OnScreenShown();
    platform::scene::RectTransform& panel = _adSkipTicketPanelRT.Require();
    platform::scene::SceneObject& panelObject = panel.Owner();
    // Ownership is asked at each showing, so a purchase made while the shop is open removes the
    // panel at the next one.
    if (_noAdsFullService != nullptr && _noAdsFullService->IsPurchased()) {
        // The content shrinks once, at the show that hides the panel.
        if (panelObject.ActiveSelf()) {
            // The active flag doubles as the mark that the content has been shrunk. With content
            // of 1000 and a panel of 300 the first such showing leaves 700; without the check the
            // next would leave 400.
            panelObject.SetActive(false);
            ResizeScrollViewContent(panel);
        }
    } else {
        panelObject.SetActive(true);
    }
    // Comes after the resize, so the scroll to the top works with the new sizes.
    ScrollTo(EExtendedShopScroll::Top);
}

void UiDonateShopExtendedAdSkipTicketView::OnPreHide() {
    UiDonateShopView::OnPreHide();
    for (const auto& item : _adSkipTicketItems) item.Require().OnScreenHidden();
}

void UiDonateShopExtendedAdSkipTicketView::SetAdSkipTicketCount(int count) {
    // The count label is optional, unlike the panels and the scroll view, which are required.
    if (platform::scene::Label* text = _adSkipTicketText.Get()) text->SetText(std::to_string(count));
}

void UiDonateShopExtendedAdSkipTicketView::ScrollTo(EExtendedShopScroll target) {
    ui::UiScrollView& scroll = _scrollView.Require();
    switch (target) {
        case EExtendedShopScroll::Top: return scroll.ScrollToPos(0);
        case EExtendedShopScroll::Golds: return scroll.ScrollToPos(_goldPanelRT.Require().AnchoredPosition().y);
        case EExtendedShopScroll::AdSkipTickets: return scroll.ScrollToPos(_adSkipTicketPanelRT.Require().AnchoredPosition().y);
    }
    throw std::out_of_range("scroll");
}

void UiDonateShopExtendedAdSkipTicketView::ResizeScrollViewContent(const platform::scene::RectTransform& panel) {
    platform::scene::RectTransform& content = _scrollContentRT.Require();
    const platform::scene::Vector2 size = content.SizeDelta();
    // Only the height changes; the width is written back as it was. Each call subtracts again, so
    // the caller must see to it that a panel is taken off once.
    content.SetSizeDelta({size.x, size.y - panel.Height()});
    // Has to follow the new size, or the scroll view would keep the range of the taller content.
    _scrollView.Require().UpdateSizes();
}

}  // namespace tapcast::features
