/*
 * Plays a currency icon's pulse from one sequence, built on demand and reused, and remembers the
 * engine that made it.
 */
#include "ui/panels/UiTopCurrencyIconAnim.h"

#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

void UiTopCurrencyIconAnim::Pulse() {
    if (!_tween.IsActive()) {
        platform::scene::Transform& icon = _icon.Require();
        _engine = &platform::TweenEngine::Require();
        platform::TweenEngine& engine = *_engine;
        _tween = engine.NewSequence();
        _tween.Append(engine.To(platform::LocalScaleOf(icon), kDownScale, kDownTime).SetEase(platform::Ease::InOutQuad))
            .Append(engine.To(platform::LocalScaleOf(icon), kUpScale, kUpTime).SetEase(platform::Ease::InOutQuad))
            .Append(engine.To(platform::LocalScaleOf(icon), 1.0f, kBackTime).SetEase(platform::Ease::InOutQuad));
        // Without this the engine would drop the sequence once it had played, and the next pulse
        // would have to build it again.
        _tween.SetAutoKill(false);
        _tween.Pause();
    }
    _tween.Restart();
}

void UiTopCurrencyIconAnim::Kill() {
    // If another engine is current, or none, the handle is only dropped; clearing both fields lets
    // a later pulse build afresh.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) _tween.Kill();
    _tween = {};
    _engine = nullptr;
}

}  // namespace tapcast::ui
