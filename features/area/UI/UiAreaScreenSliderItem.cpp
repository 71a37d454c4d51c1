/*
 * Keeps the opacity of a page's images and texts tied to its position: a direct placement and a
 * frame of a glide both run the base class's move first, then recompute the alpha from the
 * position it left.
 */
#include "features/area/UI/UiAreaScreenSliderItem.h"

#include <algorithm>
#include <cmath>

#include "game/shell/helpers/ColorExtensions.h"

namespace tapcast::features {

void UiAreaScreenSliderItem::SetPos(float pos) {
    UiSliderViewItem::SetPos(pos);
    SyncOpacity();
}

void UiAreaScreenSliderItem::ContinueMove(float deltaTime) {
    UiSliderViewItem::ContinueMove(deltaTime);
    SyncOpacity();
}

// With _invisibleDelta 200, a page at -50 gives 1 - 0.25 = 0.75; beyond 200 the min holds it at 0.
float UiAreaScreenSliderItem::Opacity() const { return 1 - std::min(std::abs(CurrPos()) / _invisibleDelta, 1.f); }

void UiAreaScreenSliderItem::SyncOpacity() {
    const float alpha = Opacity();
    for (const auto& ref : _images)
        if (platform::scene::Image* image = ref.Get())
            image->SetColor(shell::ColorExtensions::WithComp(image->GetColor(), -1, -1, -1, alpha));
    for (const auto& ref : _texts)
        if (platform::scene::Label* text = ref.Get())
            text->SetColor(shell::ColorExtensions::WithComp(text->GetColor(), -1, -1, -1, alpha));
}

}  // namespace tapcast::features
