#pragma once
// The free gift: its money collected plainly (collect or close) or multiplied after a rewarded
// video of AdGiftMoney or a spent ticket (the gift system calls ApplyVideoReward). The gift
// is paid in the next frame through GiftApplyRewardCmd. Opening the screen closed the gift's
// icon, so a showing that ends any other way (another screen taking its place, a hide from
// code) pays the plain gift as close would: the gift is never lost.

#include "features/ads-rewarded/UI/UiAdMultipliedRewardScreen.h"
#include "features/gift/Commands/GiftApplyRewardCmd.h"
#include "framework/signals/PlixSignal.h"

namespace tapcast::features {

class UiGiftScreen final : public UiAdMultipliedRewardScreen {
protected:
    shell::EAdId AdId() const override { return shell::EAdId::AdGiftMoney; }
    shell::ScreenType OwnScreenType() const override { return shell::ScreenType::Of<UiGiftScreen>(); }
    void InitRewardCmds(shell::IContextForUi& context) override;
    void AddRewardCmds(bool isMultiplied) override;
    void OnHiddenWithoutReward() override { GiveWithoutHide(false); }

private:
    plix::PlixSignal<GiftApplyRewardCmd>* _rewardCmd = nullptr;
};

}  // namespace tapcast::features
