#pragma once
// The popup animation around a state change of the race and competition screens: the popup
// shrinks away while the darkening overlay fades out, the owner's callback refreshes the
// content while nothing is seen, then the popup grows back and the overlay darkens again.

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

class UiStateChangeAnimator final : public platform::scene::Behaviour {
public:
    static constexpr float kDefaultDuration = 0.35f;
    static constexpr float kDarkerAlpha = 0.7f;

    platform::scene::Ref<platform::scene::RectTransform> popupTransform;
    platform::scene::Ref<platform::scene::RectTransform> darkerTransform;
    float animationDuration = kDefaultDuration;

    // Activates this object, grows the popup from nothing and darkens the overlay.
    void ShowPopup();
    // Shrinks the popup to nothing (callback at the end of the shrink) and clears the
    // overlay. Without a popup the callback runs at once.
    void HidePopup(std::function<void()> callback);
    // HidePopup, then ShowPopup after animationDuration seconds.
    void AnimateStateChange(std::function<void()> callback);

    // The overlay's image, or null without an overlay.
    platform::scene::Image* DarkerImage();

private:
    void OnCreated() override;

    platform::scene::Ref<platform::scene::Image> _darkerImage;
};

}  // namespace tapcast::ui
