#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"

#include <functional>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;

void Bind(platform::scene::Ref<ui::UiButton>& button, shell::IContextForUi& context, std::function<void()> onClick) {
    ui::UiButton* b = button.Get();
    if (b == nullptr) return;
    b->Init(context);
    b->UpdateOnClick(std::move(onClick));
}

}  // namespace

void UiStreamerCompetitionScreen::InitScreen(shell::IContextForUi& context) {
    PlixLogger::Verb(ELogTag::Competition, "UiStreamerCompetitionScreen::InitScreen");
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _screenHideCmd = &signals.Get<shell::ScreenHideCmd>();
    _startCompetitionCmd = &signals.Get<StartCompetitionCmd>();
    _endCollectRewardCmd = &signals.Get<CompetitionEndCollectRewardCmd>();
    InitializeButtons(context);
    SetView(ECompetitionUiState::Start);
}

void UiStreamerCompetitionScreen::FreeScreen() { PlixLogger::Verb(ELogTag::Competition, "UiStreamerCompetitionScreen::FreeScreen"); }

void UiStreamerCompetitionScreen::InitializeButtons(shell::IContextForUi& context) {
    Bind(_btnStart, context, [this] { _startCompetitionCmd->Add(); });
    const auto claim = [this] {
        _endCollectRewardCmd->Add();
        HideSelf();
    };
    Bind(_btnClaim, context, claim);
    Bind(_closeBtnLeaderboard, context, [this] { HideSelf(); });
    Bind(_closeBtnEndScreen, context, claim);
}

void UiStreamerCompetitionScreen::HideSelf() {
    _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiStreamerCompetitionScreen>();
}

void UiStreamerCompetitionScreen::SetView(ECompetitionUiState state) {
    _currentState = state;
    if (ui::StateGroup* group = _windowStateGroup.Get()) group->SetState(static_cast<int>(state));
}

}  // namespace tapcast::features
