/*
 * Hides and shows a popup with tweens on its scale and on the alpha of a darkening overlay.
 * AnimateStateChange chains the two: it starts the hide, hands it the callback, and schedules the
 * show by a timer of the same length. Popup and overlay are each optional and are skipped when
 * absent.
 */
#include "ui/states/UiStateChangeAnimator.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

namespace {
// The name under which the delayed show is scheduled.
constexpr const char* kShowPopupCall = "ShowPopup";
}

// Fetches the image early when the overlay is already set; the result itself is not needed here.
void UiStateChangeAnimator::OnCreated() { (void)DarkerImage(); }

platform::scene::Image* UiStateChangeAnimator::DarkerImage() {
    // Looked up again while missing: objects built in code get their references after the
    // component is put on its object.
    if (!_darkerImage) {
        if (platform::scene::RectTransform* darker = darkerTransform.Get())
            _darkerImage = darker->GetComponent<platform::scene::Image>();
    }
    return _darkerImage.Get();
}

void UiStateChangeAnimator::ShowPopup() {
    // Comes first, so the object is active before the tweens start.
    Owner().SetActive(true);
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    if (platform::scene::RectTransform* popup = popupTransform.Get()) {
        // Resets the scale so that the growth starts from zero whatever the popup's size was.
        // OutBack then overshoots full size a little before it settles.
        popup->SetLocalScale(platform::scene::Vector3{0, 0, 0});
        engine.To(platform::LocalScaleOf(*popup), platform::scene::Vector3{1, 1, 1}, animationDuration)
            .SetEase(platform::Ease::OutBack);
    }
    if (platform::scene::Image* darker = DarkerImage())
        engine.To(platform::AlphaOf(*darker), kDarkerAlpha, animationDuration);
}

void UiStateChangeAnimator::HidePopup(std::function<void()> callback) {
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    if (platform::scene::RectTransform* popup = popupTransform.Get()) {
        auto tween = engine.To(platform::LocalScaleOf(*popup), platform::scene::Vector3{0, 0, 0}, animationDuration)
                         .SetEase(platform::Ease::InBack);
        // Attached only when there is something to call; it is moved, so it must not be used after
        // this point.
        if (callback) tween.OnComplete(std::move(callback));
    } else if (callback) {
        // Nothing to wait for: the owner still needs its content refreshed.
        callback();
    }
    if (platform::scene::Image* darker = DarkerImage())
        engine.To(platform::AlphaOf(*darker), 0.0f, animationDuration);
}

void UiStateChangeAnimator::AnimateStateChange(std::function<void()> callback) {
    HidePopup(std::move(callback));
    // Counts from now, not from the end of the shrink: with the default duration the show is due
    // 0.35 seconds after this call.
    CallDelayed(kShowPopupCall, animationDuration, [this] { ShowPopup(); });
}

}  // namespace tapcast::ui
