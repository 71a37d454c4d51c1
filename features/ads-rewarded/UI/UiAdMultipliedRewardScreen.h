#pragma once
// A reward screen that pays an amount of money plainly (collect or close) or multiplied after
// a rewarded video of its placement (or a spent ticket), with the watch group shown instead of
// collect while the multiplier is offered to a player who sees ads. Each showing gives one
// reward: after the first, the buttons and the video add nothing until the screen shows
// again. The screen hides itself with its reward; what the reward's commands are is the
// derived screen's.

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/EAdId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiAdMultipliedRewardScreen : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _moneyText;
    platform::scene::Ref<ui::UiButton> _collectButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<platform::LocalizedTextComponent> _adButtonTextLocalize;  // variable "MULT"
    platform::scene::Ref<platform::scene::SceneObject> _watchGroup;

    // "+" and the money with one fraction digit, zeros shrunk.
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
    virtual shell::EAdId AdId() const = 0;
    virtual shell::ScreenType OwnScreenType() const = 0;
    // Takes the pools of the reward's commands.
    virtual void InitRewardCmds(shell::IContextForUi& context) = 0;
    // Adds the reward's commands; the base adds the screen's hide.
    virtual void AddRewardCmds(bool isMultiplied) = 0;
    // Called when the screen hides without having given its reward in this showing.
    virtual void OnHiddenWithoutReward() {}
    // For OnHiddenWithoutReward: gives the reward of this showing without a hide.
    void GiveWithoutHide(bool isMultiplied);

    void InitScreen(shell::IContextForUi& context) final;
    void FreeScreen() final {}
    void OnPreShow() final;
    void OnPreHide() final;

private:
    void Give(bool isMultiplied);

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    bool _isRewardGiven = false;
};

}  // namespace tapcast::features
