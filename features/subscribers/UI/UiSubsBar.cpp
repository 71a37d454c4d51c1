/*
 * Turns a subscriber count into a bar fill, compares that fill with a moving mark to trigger the
 * icon step, and passes taps on as a command. Init comes before any tap or sound, and SetStage
 * before SetSubsAnimated, which measures the count against the stored stage.
 */
#include "features/subscribers/UI/UiSubsBar.h"

#include <algorithm>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiSubsBar::Init(const shell::IContextForUi& context) {
    _nextStageCmd = &context.PlixSignals().Get<SubsNextStageCmd>();
    _anim.Init(context);
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { OnTap(); });
}

void UiSubsBar::SetStage(float stageStartSubs, float stageEndSubs) {
    _stageStartSubs = stageStartSubs;
    _stageEndSubs = stageEndSubs;
    _signalNextRatio = kThird;
}

void UiSubsBar::SetSubsAnimated(float subs) {
    if (ui::UiNumbFastToSlow* text = _text.Get()) text->PlayChange(subs);
    const float span = _stageEndSubs - _stageStartSubs;
    // A stage of no width is full as soon as it starts.
    const float ratio = span > 0 ? (subs - _stageStartSubs) / span : (subs >= _stageEndSubs ? 1.f : 0.f);
    // The offset keeps part of the bar filled at the start: with offset 0.1 and a stage of 100 to
    // 300, 200 subscribers give ratio 0.5 and fill 0.55.
    const float fill = std::clamp(_barOffset + (1 - _barOffset) * ratio, 0.f, 1.f);
    if (platform::scene::Image* bar = _progressBar.Get()) bar->SetFillAmount(fill);
    // The mark moves one third per call, so a jump to 0.9 plays a single step. A falling count
    // does not move it back; SetStage does.
    if (fill > _signalNextRatio) {
        _signalNextRatio += kThird;
        _anim.PlayStep();
    }
}

void UiSubsBar::SetRewardReady(bool isReady) {
    if (isReady) _anim.StartPulse();
    else _anim.StopPulse();
    _button.Require().SetEnabled(isReady);
}

void UiSubsBar::OnTap() {
    if (_nextStageCmd != nullptr) _nextStageCmd->Add();
}

float UiSubsBar::Fill() const {
    const platform::scene::Image* bar = _progressBar.Get();
    return bar != nullptr ? bar->FillAmount() : 0.f;
}

void UiSubsBar::OnDestroy() {
    _anim.Kill();
    Component::OnDestroy();
}

}  // namespace tapcast::features
