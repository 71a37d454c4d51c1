#include "features/area/UI/UiAreaScreenItem.h"

#include <utility>

#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::features {

void UiAreaScreenItem::Set(int area, std::string multTxt, std::string sprite) {
    // The first area has no multiplier to boast of.
    shell::SceneObjectExtensions::SetActiveSafe(_multGO.Get(), area > 0);
    if (platform::scene::Label* text = _multText.Get()) text->SetText(std::move(multTxt));
    if (platform::scene::Image* pic = _picImage.Get()) pic->SetSprite(std::move(sprite));
}

}  // namespace tapcast::features
