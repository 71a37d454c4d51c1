#pragma once
// The streamer competition popup: the start view (time left and the start button), the
// active view (the leaderboard and the time left) and the end view (the final place, the
// subscribers gained and the rewards to claim). Its buttons only add the competition's
// commands and hide the popup; closing the end view claims like the claim button.

#include "features/streamer-competition/Commands/CompetitionEndCollectRewardCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/streamer-competition/UI/ECompetitionUiState.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiStreamerCompetitionScreen : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<ui::StateGroup> _windowStateGroup;  // the views, by ECompetitionUiState
    platform::scene::Ref<platform::scene::SceneObject> _timerStartObj;
    platform::scene::Ref<platform::scene::SceneObject> _timerActiveObj;
    platform::scene::Ref<ui::UiTimer> _timerStart;
    platform::scene::Ref<ui::UiTimer> _timerActive;
    platform::scene::Ref<ui::UiButton> _btnStart;
    platform::scene::Ref<ui::UiButton> _btnClaim;
    platform::scene::Ref<ui::UiButton> _closeBtnLeaderboard;
    platform::scene::Ref<ui::UiButton> _closeBtnEndScreen;
    platform::scene::Ref<platform::scene::Label> _completePlaceTxt;
    platform::scene::Ref<platform::scene::Label> _completeSubsTxt;

    // Shows the view of `state`.
    void SetView(ECompetitionUiState state);
    ECompetitionUiState CurrentState() const { return _currentState; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override;
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    void InitializeButtons(shell::IContextForUi& context);
    void HideSelf();

    plix::PlixSignal<shell::ScreenHideCmd>* _screenHideCmd = nullptr;
    plix::PlixSignal<StartCompetitionCmd>* _startCompetitionCmd = nullptr;
    plix::PlixSignal<CompetitionEndCollectRewardCmd>* _endCollectRewardCmd = nullptr;
    ECompetitionUiState _currentState = ECompetitionUiState::Start;
};

}  // namespace tapcast::features
