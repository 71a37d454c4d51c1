/*
 * Switches between two darkening objects so that at most one of them is active, and shows or hides
 * the overlay's own object around them. Highlight sets the darkers before it activates the owner,
 * and HideHighlighted turns both off before it deactivates it. Init has to succeed first, since
 * SetDarker requires both references.
 */
#include "features/tutorial/UI/UiTutorialOverlay.h"

#include <stdexcept>

#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::features {

void UiTutorialOverlay::Init(const shell::IContextForUi& context) {
    if (!_darkerAll || !_darkerCustom) throw std::logic_error("UiTutorialOverlay: both darkers must be set before Init.");
    _darkerCustom->Init(context);
}

void UiTutorialOverlay::Free() {
    // Tolerates an unset darker, unlike Init, so it can also run after Init has thrown.
    if (UiTutorialCustomDarker* custom = _darkerCustom.Get()) custom->Free();
}

void UiTutorialOverlay::Highlight(const platform::scene::RectTransform* target, EDarkerType type) {
    SetDarker(type, target);
    Owner().SetActive(true);
}

void UiTutorialOverlay::SetDarker(EDarkerType type, const platform::scene::RectTransform* target) {
    shell::SceneObjectExtensions::SetActiveSafe(_darkerAll.Require(), type == EDarkerType::All);
    UiTutorialCustomDarker& custom = _darkerCustom.Require();
    // AroundRT with a null target leaves both darkers off, though Highlight still activates the
    // owner.
    const bool isAround = type == EDarkerType::AroundRT && target != nullptr;
    shell::SceneObjectExtensions::SetActiveSafe(custom.Owner(), isAround);
    if (isAround) custom.DarkExceptRT(*target);
}

void UiTutorialOverlay::HideHighlighted() {
    SetDarker(EDarkerType::None, nullptr);
    Owner().SetActive(false);
}

}  // namespace tapcast::features
