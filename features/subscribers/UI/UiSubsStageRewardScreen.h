#pragma once
// The stage reward: the money of the full stage, collected plainly (collect or close) or
// multiplied after a rewarded video. The stage moves on together with its reward, never
// before: collect and close confirm it at once and pay it in the next frame; a paid video or
// spent ticket (the screen system calls ApplyVideoReward) confirms and pays it in the next
// frame. Each showing gives one reward; its buttons add nothing after it. A screen replaced
// by another gives nothing: the stage stays full and the bar reopens it.

#include "features/ads-rewarded/UI/UiAdMultipliedRewardScreen.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "features/subscribers/Commands/SubsNextStageConfirmCmd.h"
#include "framework/signals/PlixSignal.h"

namespace tapcast::features {

class UiSubsStageRewardScreen final : public UiAdMultipliedRewardScreen {
protected:
    shell::EAdId AdId() const override { return shell::EAdId::AdSubsMoney; }
    shell::ScreenType OwnScreenType() const override { return shell::ScreenType::Of<UiSubsStageRewardScreen>(); }
    void InitRewardCmds(shell::IContextForUi& context) override;
    void AddRewardCmds(bool isMultiplied) override;

private:
    plix::PlixSignal<SubsApplyStageRewardCmd>* _rewardCmd = nullptr;
    plix::PlixSignal<SubsNextStageConfirmCmd>* _nextStageConfirmCmd = nullptr;
};

}  // namespace tapcast::features
