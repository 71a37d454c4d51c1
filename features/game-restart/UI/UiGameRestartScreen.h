#pragma once
// The restart offer: the gold the restart grants, a confirm locked for its first seconds on
// every showing (a countdown), and a close that only hides it. The confirm asks for the
// restart; the screen stays until the restart sequence replaces it.

#include "features/game-restart/Commands/GameRestartCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"

namespace tapcast::features {

class UiGameRestartScreen final : public ui::UiScreenBase {
public:
    static constexpr int kConfirmLockSecs = 3;

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _goldText;
    platform::scene::Ref<ui::UiButtonCountdownLock> _confirmButton;
    platform::scene::Ref<ui::UiButton> _closeButton;

    void Set(int gold);
    void OnRestartTap();
    void OnCloseTap();

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    plix::PlixSignal<GameRestartCmd>* _gameRestartCmd = nullptr;
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

}  // namespace tapcast::features
