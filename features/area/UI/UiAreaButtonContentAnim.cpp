/*
 * Swaps the button's content between the icon and the progress text through one tween slot. A
 * request for the state already held is ignored; the other state kills the running swap and starts
 * a new one, whose middle callback toggles the objects at zero scale. The state therefore changes
 * at once, while the visible content follows half a swap later.
 */
#include "features/area/UI/UiAreaButtonContentAnim.h"

#include <utility>

#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

void UiAreaButtonContentAnim::SetIdleState() {
    if (_state == EState::Area) return;
    _state = EState::Area;
    _activeTween.Kill();
    _activeTween = GetTween([this] {
        if (platform::scene::Image* icon = _iconImage.Get()) shell::SceneObjectExtensions::SetActiveSafe(icon->Owner(), true);
        if (platform::scene::Label* text = _progressText.Get())
            shell::SceneObjectExtensions::SetActiveSafe(text->Owner(), false);
    });
}

void UiAreaButtonContentAnim::PlayProgress(std::string text) {
    if (_state == EState::Progress) return;
    _state = EState::Progress;
    _activeTween.Kill();
    // Kept in a member because the callback reads it at the middle of the swap, after this call
    // has returned.
    _text = std::move(text);
    _activeTween = GetTween([this] {
        if (platform::scene::Image* icon = _iconImage.Get()) shell::SceneObjectExtensions::SetActiveSafe(icon->Owner(), false);
        if (platform::scene::Label* label = _progressText.Get()) {
            label->SetText(_text);
            shell::SceneObjectExtensions::SetActiveSafe(label->Owner(), true);
        }
    });
}

platform::Tween UiAreaButtonContentAnim::GetTween(std::function<void()> middle) {
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    platform::scene::RectTransform& rt = _contentRT.Require();
    // Each half lasts 7/24 s, so a whole swap takes about 0.58 s.
    platform::Sequence sequence = engine.NewSequence();
    sequence.Append(engine.To(platform::LocalScaleOf(rt), 0.f, kHalfSwapSecs).SetEase(platform::Ease::InOutQuad));
    sequence.AppendCallback(std::move(middle));
    sequence.Append(engine.To(platform::LocalScaleOf(rt), 1.f, kHalfSwapSecs).SetEase(platform::Ease::InOutQuad));
    return sequence;
}

void UiAreaButtonContentAnim::Kill() {
    _activeTween.Kill();
    _activeTween = {};
}

}  // namespace tapcast::features
