#pragma once
// The in-game rating screen: a row of stars, a confirm button and a later button. A tap on a
// star lights it and the ones before it; the first choice after showing turns confirm from
// grey ("rate_choose") to green ("rate_confirm") and the stars from their opening impulse to
// their idle clip. Confirm with a star chosen adds RateCmd with the stars; without one it does
// nothing. The later button is locked for a few seconds after the screen shows, then hides it.
//
// The screen is in the scene and initialised with the others, but no flow of the game opens
// it: the publisher SDK's rating popup is the prompt the player sees.

#include <string>
#include <vector>

#include "features/rate/Commands/RateCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"

namespace tapcast::features {

class UiRateScreen final : public ui::UiScreenBase {
public:
    static constexpr int kLaterLockSecs = 3;

    // Scene fields.
    std::string _spriteGreen;
    std::string _spriteGrey;
    std::string _clipStarsImpulse;
    std::string _clipStarsIdle;
    platform::scene::Ref<platform::scene::ClipAnimation> _animStars;
    platform::scene::Ref<platform::scene::Image> _confirmImage;
    platform::scene::Ref<platform::scene::Label> _confirmText;
    platform::scene::Ref<ui::UiButton> _confirmButton;
    platform::scene::Ref<ui::UiButtonCountdownLock> _laterButton;
    std::vector<platform::scene::Ref<ui::UiButton>> _starButtons;
    std::vector<platform::scene::Ref<platform::scene::SceneObject>> _starsGOs;  // the lit stars

    void OnStarTap(int index);
    void OnConfirmButtonTap();
    // -1 while no star is chosen.
    int LastStarIndex() const { return _lastStarIndex; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void PlayStars(const std::string& clip);

    plix::PlixSignal<shell::ScreenHideCmd>* _screenHideCmd = nullptr;
    plix::PlixSignal<RateCmd>* _rateCmd = nullptr;
    int _lastStarIndex = -1;
};

}  // namespace tapcast::features
