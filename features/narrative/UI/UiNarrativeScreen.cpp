#include "features/narrative/UI/UiNarrativeScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

namespace {
void SetActiveIfDiffers(platform::scene::SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}
}  // namespace

void UiNarrativeScreen::InitScreen(shell::IContextForUi& context) {
    _nextPunchCmd = &context.PlixSignals().Get<NarrativeNextPunchCmd>();
    Message().Init(context);
    ui::UiButton& next = _nextButton.Require();
    next.Init(context);
    SetMessageShown(false);
    SetNextButtonShown(false);
    next.UpdateOnClick([this] { _nextPunchCmd->Add(); });
}

void UiNarrativeScreen::SetMessageShown(bool isShown) { SetActiveIfDiffers(Message().Owner(), isShown); }

void UiNarrativeScreen::SetNextButtonShown(bool isShown) { SetActiveIfDiffers(_nextButton.Require().Owner(), isShown); }

bool UiNarrativeScreen::IsMessageShown() const { return _message.Require().Owner().ActiveSelf(); }

bool UiNarrativeScreen::IsNextButtonShown() const { return _nextButton.Require().Owner().ActiveSelf(); }

void UiNarrativeScreen::OnDestroy() {
    _effectCurtains.Kill();
    UiScreenBase::OnDestroy();
}

}  // namespace tapcast::features
