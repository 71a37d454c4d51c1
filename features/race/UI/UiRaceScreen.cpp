#include "features/race/UI/UiRaceScreen.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

namespace {

void Bind(platform::scene::Ref<ui::UiButton>& button, shell::IContextForUi& context, std::function<void()> onClick) {
    ui::UiButton* b = button.Get();
    if (b == nullptr) return;
    b->Init(context);
    b->UpdateOnClick(std::move(onClick));
}

}  // namespace

void UiRaceScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixLogger::Verb(plix::ELogTag::Race, "UiRaceScreen:: InitScreen");
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    _startRaceCmd = &signals.Get<StartRaceCmd>();
    _collectCmd = &signals.Get<RaceWonCollectRewardCmd>();
    _popupClosedCmd = &signals.Get<RacePopupClosedCmd>();
    Bind(_closeButton, context, [this] {
        Hide();
        _popupClosedCmd->Add();
    });
    Bind(_btn_start_race, context, [this] { _startRaceCmd->Add(); });
    Bind(_btn_active_race, context, [this] { Hide(); });
    Bind(_btn_win_race, context, [this] {
        _collectCmd->Add();
        Hide();
    });
    Bind(_btn_lose_race, context, [this] {
        Hide();
        _popupClosedCmd->Add();
    });
    SetPhase(ERaceUiState::Start);
}

void UiRaceScreen::SetPhase(ERaceUiState state) {
    if (ui::StateGroup* group = _buttonsStateGroup.Get()) group->SetState(static_cast<int>(state));
}

void UiRaceScreen::FreeScreen() { plix::PlixLogger::Verb(plix::ELogTag::Race, "UiRaceScreen:: FreeScreen"); }

void UiRaceScreen::OnPreHide() { plix::PlixLogger::Verb(plix::ELogTag::Race, "UiRaceScreen:: OnPreHide"); }

void UiRaceScreen::Hide() { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiRaceScreen>(); }

}  // namespace tapcast::features
