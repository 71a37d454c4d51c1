#pragma once
// The race popup, laid out by phase (the start button in an offer, the keep-streaming button
// in a race, collect after a win, next-time after a loss; close in every phase). Its buttons only add the race's commands and hide the popup: start (the
// popup stays, the phase changes), hide during the race, collect a win, close a loss, and the
// close button of every phase.

#include "features/race/Commands/RacePopupClosedCmd.h"
#include "features/race/Commands/RaceWonCollectRewardCmd.h"
#include "features/race/Commands/StartRaceCmd.h"
#include "features/race/UI/ERaceUiState.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiRaceScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiButton> _btn_start_race;
    platform::scene::Ref<ui::UiButton> _btn_active_race;
    platform::scene::Ref<ui::UiButton> _btn_win_race;
    platform::scene::Ref<ui::UiButton> _btn_lose_race;
    platform::scene::Ref<ui::UiButton> _closeButton;
    // Switched to the phase's index: which elements show in which phase is the layout's.
    platform::scene::Ref<ui::StateGroup> _buttonsStateGroup;

    void SetPhase(ERaceUiState state);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override;
    void OnPreShow() override {}
    void OnPreHide() override;

private:
    void Hide();

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<StartRaceCmd>* _startRaceCmd = nullptr;
    plix::PlixSignal<RaceWonCollectRewardCmd>* _collectCmd = nullptr;
    plix::PlixSignal<RacePopupClosedCmd>* _popupClosedCmd = nullptr;
};

}  // namespace tapcast::features
