#pragma once
// A page of the area slider that fades with its distance from the centre: fully opaque there,
// fully transparent `_invisibleDelta` away.

#include <vector>

#include "features/area/UI/UiSliderViewItem.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"

namespace tapcast::features {

class UiAreaScreenSliderItem final : public UiSliderViewItem {
public:
    // Scene fields.
    float _invisibleDelta = 1;
    std::vector<platform::scene::Ref<platform::scene::Image>> _images;
    std::vector<platform::scene::Ref<platform::scene::Label>> _texts;

    void SetPos(float pos) override;
    void ContinueMove(float deltaTime) override;

    // 1 − min(|x| / _invisibleDelta, 1).
    float Opacity() const;

private:
    void SyncOpacity();
};

}  // namespace tapcast::features
