/*
 * Connects the buttons to command signals and lets callers switch what is shown or enabled. A
 * click only adds a command; nothing here moves the scene on by itself. InitScreen must run before
 * any click, because the handlers use the signal pointers it fetches. The message and the next
 * button are required, while the setters of the other buttons and of the state groups do nothing
 * when their part is absent.
 */
#include "features/narrative/UI/UiNarrativeScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

namespace {
void SetActiveIfDiffers(platform::scene::SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}
void SetStateIfSet(platform::scene::Ref<ui::StateGroup>& group, bool isEnabled) {
    if (ui::StateGroup* g = group.Get())
        g->SetNewState(static_cast<int>(isEnabled ? UiNarrativeScreen::EState::Enabled : UiNarrativeScreen::EState::Disabled));
}
}  // namespace

void UiNarrativeScreen::InitScreen(shell::IContextForUi& context) {
    _nextPunchCmd = &context.PlixSignals().Get<NarrativeNextPunchCmd>();
    _previousPunchCmd = &context.PlixSignals().Get<NarrativePreviousPunchCmd>();
    _turnAutoPlayCmd = &context.PlixSignals().Get<NarrativeTurnAutoPlayCmd>();
    Message().Init(context);
    ui::UiButton& next = _nextButton.Require();
    next.Init(context);
    for (auto* button : {_backButton.Get(), _audioButton.Get(), _autoPlayButton.Get()})
        if (button != nullptr) button->Init(context);
    // Whatever was active in the scene layout, the screen starts with its message and buttons
    // hidden until a caller shows them.
    SetMessageShown(false);
    SetNextButtonShown(false);
    SetBackButtonShown(false);
    SetAudioButtonShown(false);
    SetAutoPlayButtonShown(false);
    // The handler captures this and reads the pointer at the click, so the screen must still exist
    // then.
    next.UpdateOnClick([this] { _nextPunchCmd->Add(); });
    if (ui::UiButton* back = _backButton.Get()) back->UpdateOnClick([this] { _previousPunchCmd->Add(); });
    if (ui::UiButton* autoPlay = _autoPlayButton.Get()) autoPlay->UpdateOnClick([this] { _turnAutoPlayCmd->Add(); });
}

void UiNarrativeScreen::SetMessageShown(bool isShown) { SetActiveIfDiffers(Message().Owner(), isShown); }

void UiNarrativeScreen::SetNextButtonShown(bool isShown) { SetActiveIfDiffers(_nextButton.Require().Owner(), isShown); }

void UiNarrativeScreen::SetBackButtonShown(bool isShown) {
    if (ui::UiButton* back = _backButton.Get()) SetActiveIfDiffers(back->Owner(), isShown);
}

void UiNarrativeScreen::SetMiddleButtonShown(ui::UiButton& button, bool isShown) {
    // Returning on an unchanged state also spares the layout rebuild below, so callers may repeat
    // the same value freely.
    if (button.Owner().ActiveSelf() == isShown) return;
    button.Owner().SetActive(isShown);
    // Showing or hiding a middle button changes the space their common layout needs, so it is
    // marked after the change.
    if (ui::LayoutElement* layout = _middleButtonsLayoutElement.Get()) layout->MarkToRebuild();
}

void UiNarrativeScreen::SetAudioButtonShown(bool isShown) {
    if (ui::UiButton* audio = _audioButton.Get()) SetMiddleButtonShown(*audio, isShown);
}

void UiNarrativeScreen::SetAutoPlayButtonShown(bool isShown) {
    if (ui::UiButton* autoPlay = _autoPlayButton.Get()) SetMiddleButtonShown(*autoPlay, isShown);
}

void UiNarrativeScreen::SetAudioEnabled(bool isEnabled) { SetStateIfSet(_audioButtonStateGroup, isEnabled); }

void UiNarrativeScreen::SetAutoPlayEnabled(bool isEnabled) { SetStateIfSet(_autoPlayButtonStateGroup, isEnabled); }

bool UiNarrativeScreen::IsMessageShown() const { return _message.Require().Owner().ActiveSelf(); }

bool UiNarrativeScreen::IsNextButtonShown() const { return _nextButton.Require().Owner().ActiveSelf(); }

void UiNarrativeScreen::OnDestroy() {
    // The effects' sequences are kept after they end, so they are killed here; one still running
    // could otherwise go on moving rects that are being destroyed.
    _effectCurtains.Kill();
    _effectBorders.Kill();
    UiScreenBase::OnDestroy();
}

}  // namespace tapcast::features
