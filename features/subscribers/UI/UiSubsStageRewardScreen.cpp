#include "features/subscribers/UI/UiSubsStageRewardScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiSubsStageRewardScreen::InitRewardCmds(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _rewardCmd = &signals.Get<SubsApplyStageRewardCmd>();
    _nextStageConfirmCmd = &signals.Get<SubsNextStageConfirmCmd>();
}

void UiSubsStageRewardScreen::AddRewardCmds(bool isMultiplied) {
    // A tap confirms the stage at once; a video's reward, seen by the screen system late in
    // the frame, confirms it with the reward in the next.
    if (isMultiplied)
        _nextStageConfirmCmd->AddNextFrame();
    else
        _nextStageConfirmCmd->Add();
    _rewardCmd->AddNextFrame().enabledRvReward = isMultiplied;
}

}  // namespace tapcast::features
