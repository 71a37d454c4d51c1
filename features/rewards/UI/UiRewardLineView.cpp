/*
 * Fills one reward line from a display or hides it when there is none, leaving out an icon or
 * label that is not set in the scene.
 */
#include "features/rewards/UI/UiRewardLineView.h"

#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiRewardLineView::SetIcon(const std::string& sprite) {
    if (platform::scene::Image* icon = _icon.Get()) icon->SetSprite(sprite);
}

void UiRewardLineView::SetCountText(std::string text) {
    if (platform::scene::Label* label = _countText.Get()) label->SetText(std::move(text));
}

void UiRewardLineView::SetActive(bool active) { shell::SceneObjectExtensions::SetActiveSafe(Owner(), active); }

void UiRewardLineView::FillLine(const RewardsService::DisplayData* display, const RewardsDisplaysAsset* icons,
                                CountTextOf countText) {
    if (display == nullptr) {
        SetActive(false);
        return;
    }
    // Without the icons asset the line keeps its former sprite, while the amount is still updated.
    if (icons != nullptr) SetIcon(icons->GetIcon(display->Id));
    SetCountText(countText(display->Amount));
    // Needed for reused lines, which an earlier null display may have hidden.
    SetActive(true);
}

}  // namespace tapcast::features
