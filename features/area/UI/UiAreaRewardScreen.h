#pragma once
// The popup after a relocation: the reward money ("+" and the amount) and a collect button
// that closes it; the closing pays the reward (AreaRewardSystem).

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiAreaRewardScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _moneyText;
    platform::scene::Ref<ui::UiButton> _collectButton;

    void SetReward(float money);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

}  // namespace tapcast::features
