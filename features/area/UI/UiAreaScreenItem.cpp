/*
 * Fills one slider page, writing the text and the sprite only when they differ from what is
 * already there.
 */
#include "features/area/UI/UiAreaScreenItem.h"

#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::features {

void UiAreaScreenItem::Set(int area, const std::string& multTxt, const std::string& sprite) {
    // The first area has no multiplier to boast of.
    shell::SceneObjectExtensions::SetActiveSafe(_multGO.Get(), area > 0);
    // Kept current even for area 0, where the multiplier object is hidden.
    if (platform::scene::Label* text = _multText.Get(); text != nullptr && text->Text() != multTxt) text->SetText(multTxt);
    if (platform::scene::Image* pic = _picImage.Get(); pic != nullptr && pic->Sprite() != sprite) pic->SetSprite(sprite);
}

}  // namespace tapcast::features
