#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

namespace {

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiMoneyBubbleGoldScreen>();

}  // namespace

void UiMoneyBubbleGoldScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    _acceptWithoutAdCmd = &signals.Get<AdOfferAcceptWithoutAdCmd>();
    _deniedEvent = &signals.Get<AdOfferDeniedEvent>();
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, shell::EAdId::AdGoldenBubble);
    if (ui::UiButton* takeFree = _takeFreeButton.Get()) {
        takeFree->Init(context);
        takeFree->UpdateOnClick([this] { _acceptWithoutAdCmd->Add().Id = shell::EAdId::AdGoldenBubble; });
    }
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] {
            PerformHideCmd();
            _deniedEvent->Add().Id = shell::EOfferId::AdMoneyBubbleGold;
        });
    }
}

void UiMoneyBubbleGoldScreen::OnPreShow() {
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

void UiMoneyBubbleGoldScreen::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
}

void UiMoneyBubbleGoldScreen::SetDisplayData(const RewardsService::DisplayData& displayData, std::string_view description) {
    for (RewardTypeToObjectMap& entry : _rewardTypeToObjectMapping) {
        platform::scene::SceneObject* container = entry.RewardContainer.Get();
        const bool shown = entry.RewardType == displayData.Id;
        if (container != nullptr) container->SetActive(shown);
        if (!shown) continue;
        const std::string amount = shell::StrNumbExtension::StrNumb(displayData.Amount, 1, true);
        if (platform::scene::Label* text = entry.RewardText.Get()) {
            try {
                text->SetText(fmt::format(fmt::runtime(_textFormat), amount));
            } catch (const fmt::format_error& e) {
                plix::PlixLogger::Err(plix::ELogTag::Mixed, "UiMoneyBubbleGoldScreen: text format \"{}\": {}", _textFormat,
                                      e.what());
                text->SetText(amount);
            }
        }
        if (platform::scene::Label* desc = entry.RewardTextDesc.Get()) desc->SetText(std::string(description));
    }
}

void UiMoneyBubbleGoldScreen::SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased) {
    if (UiNoAdsSwitcher* switcher = _noAdsSwitcher.Get()) switcher->SetState(isNoAdsPurchased);
    if (platform::scene::SceneObject* banner = _noAdsFullBanner.Get())
        banner->SetActive(isNoAdsAvailable && !isNoAdsPurchased);
}

void UiMoneyBubbleGoldScreen::PerformHideCmd() {
    if (_hideCmd != nullptr) _hideCmd->Add().ScreenType = kScreen;
}

}  // namespace tapcast::features
