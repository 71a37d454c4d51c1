/*
 * Looks up the reward signal at init, which must come before a payout, and queues each payout with
 * its multiplied flag.
 */
#include "features/gift/UI/UiGiftScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiGiftScreen::InitRewardCmds(shell::IContextForUi& context) {
    _rewardCmd = &context.PlixSignals().Get<GiftApplyRewardCmd>();
}

void UiGiftScreen::AddRewardCmds(bool isMultiplied) { _rewardCmd->AddNextFrame().enabledRvReward = isMultiplied; }

}  // namespace tapcast::features
