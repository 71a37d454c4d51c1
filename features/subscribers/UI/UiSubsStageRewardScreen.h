#pragma once
// The stage reward: the money of the full stage, collected plainly (collect or close) or
// multiplied after a rewarded video. The stage moves on together with its reward, never
// before: collect and close confirm it at once and pay it in the next frame; a paid video or
// spent ticket (the screen system calls ApplyVideoReward) confirms and pays it in the next
// frame. Each showing gives one reward; its buttons add nothing after it.

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "features/subscribers/Commands/SubsNextStageConfirmCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiSubsStageRewardScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _moneyText;
    platform::scene::Ref<ui::UiButton> _collectButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<UiAdButton> _adButton;  // AdSubsMoney
    platform::scene::Ref<platform::LocalizedTextComponent> _adButtonTextLocalize;  // variable "MULT"
    platform::scene::Ref<platform::scene::SceneObject> _watchGroup;

    // "+" and the money with one fraction digit.
    void SetReward(float money);
    void SetRvMultiText(int adMult);
    // The watch group instead of collect when the multiplier is offered to a player with ads.
    void SetScreenButtons(bool isRvMultiplierOffered, bool isNoAdsFullPurchased);
    // The video of this screen was paid (or its ticket spent): the multiplied reward.
    void ApplyVideoReward();
    // The collect and close buttons' action: the plain reward.
    void Collect();
    bool IsRewardGiven() const { return _isRewardGiven; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<SubsApplyStageRewardCmd>* _rewardCmd = nullptr;
    plix::PlixSignal<SubsNextStageConfirmCmd>* _nextStageConfirmCmd = nullptr;
    bool _isRewardGiven = false;
};

}  // namespace tapcast::features
