#pragma once
// The cumulative no-interstitials offer's screen: how many of the three videos are counted
// (a bar of thirds, full while a period runs), the period's length in minutes, the cheapest
// store price with a button to the no-ads-full product, the video button (locked while a
// period runs) and the time left of the running period.

#include <string>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/no-ads-full/Commands/NoAdsFullResetTimerCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiAdNoAdsInterScreen final : public ui::UiScreenBase {
public:
    static constexpr int ADS_COUNT = 3;
    static constexpr float kThird = 0.33333334f;

    enum class ENoAdsCumulativeButtonState { Active = 0, Locked = 1 };

    // Scene fields.
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<ui::UiButton> _shopButton;
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<ui::StateGroup> _adButtonStateGroup;
    platform::scene::Ref<platform::LocalizedTextComponent> _mainDescriptionLocalize;
    platform::scene::Ref<platform::LocalizedTextComponent> _secondDescriptionLocalize;
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::scene::Image> _progressBarMask;

    // ADS = 3 and MIN = whole minutes of the period.
    void SetDuration(int secsDuration);
    // MONEY = the symbol and the price text.
    void SetMinimumPrice(double price, const std::string& currencySymbol);
    // No price to show: the second description is hidden.
    void HideMinimumPrice();
    // A running period locks the button and fills the bar; else a third per counted video.
    void SetData(int watchedCount, float secsLeft);
    void SetTimer(float secs);
    void SetWatchButtonState(ENoAdsCumulativeButtonState state);
    void SetProgressBarValue(float value);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void OnCloseButtonClick();
    void OnShopButtonClick();

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<shell::ScreenShowCmd>* _showCmd = nullptr;
    plix::PlixSignal<NoAdsFullResetTimerCmd>* _noAdsFullResetTimerCmd = nullptr;
};

}  // namespace tapcast::features
