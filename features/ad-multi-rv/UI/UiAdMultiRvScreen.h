#pragma once
// The multi-reward video offer's popup: a row of reward views with their checkboxes and a
// progress bar along it, the video button (locked during the ad cooldown) or, once every
// reward is unlocked, the paid refresh button with its price, and the refresh countdown shown
// once a reward is unlocked. Its buttons only add commands; the screen system draws it.

#include <array>
#include <string>
#include <vector>

#include "features/ad-multi-rv/Commands/AdMultiRvPurchaseRefreshRewardsCmd.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvRewardView.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class RewardsDisplaysAsset;

class UiAdMultiRvScreen final : public ui::UiScreenBase {
public:
    enum class ECheckboxState { Normal = 0, Available = 1, Taken = 2 };
    enum class EAdButtonState { Available = 0, Locked = 1, ResetRewards = 2, ResetRewardsLocked = 3 };

    // Scene fields.
    std::vector<platform::scene::Ref<UiAdMultiRvRewardView>> _rewardViews;
    std::vector<platform::scene::Ref<ui::StateGroup>> _checkboxStates;
    platform::scene::Ref<ui::StateGroup> _adButtonState;
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<platform::scene::SceneObject> _refreshTimerGO;
    platform::scene::Ref<ui::UiTimer> _refreshTimer;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<platform::scene::Image> _progressBarMask;
    platform::scene::Ref<ui::UiButton> _refreshButton;
    platform::scene::Ref<platform::LocalizedTextComponent> _refreshButtonTextLocalize;

    // Locked during the ad cooldown, else available.
    void SetState(bool isLocked);
    void SetAdButtonState(EAdButtonState state);
    // The paid refresh with its price ("VAL").
    void SetResetState(int cost, bool isEnoughGold);
    // The refresh timer shows once a reward is unlocked; the bar fills a view per unlock and a
    // quarter of one before the first.
    void SetUnlockedCount(int unlockedCount);
    // An amount of NaN leaves the count text empty.
    void SetReward(int idx, const RewardsService::DisplayData& display, shell::EAdMultiRvRewardState state);
    // The next reward's amount gives way to the cooldown's time.
    void SetAdCooldown(int idx, float secsLeft);
    void SetRefreshCooldown(float secsLeft);
    // The pulse position of the first view pulsing, so a new pulse joins in step.
    double FindPulseAnimCurrTime() const;
    int ViewsCount() const { return static_cast<int>(_rewardViews.size()); }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override;
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void OnCloseButtonClick();
    void OnRefreshButtonClick();
    UiAdMultiRvRewardView* View(int idx) const;

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<AdMultiRvPurchaseRefreshRewardsCmd>* _purchaseRefreshRewardsCmd = nullptr;
    const RewardsDisplaysAsset* _displaysAsset = nullptr;
    int _shownCost = -1;
    std::string _text;  // reused for amounts and times
};

}  // namespace tapcast::features
