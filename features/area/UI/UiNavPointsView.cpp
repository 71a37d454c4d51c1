/*
 * Shows a slider's page count and current page as dots. Init has to collect the images first,
 * since the other calls work on that list. SetCurrent swaps only two sprites, relying on the
 * remembered index to know which dot was lit.
 */
#include "features/area/UI/UiNavPointsView.h"

#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiNavPointsView::Init() {
    // Without the clear, a second Init would list each dot twice.
    _points.clear();
    for (platform::scene::Image* image : Owner().GetComponentsInChildren<platform::scene::Image>(true))
        _points.emplace_back(image);
}

void UiNavPointsView::SetCount(int count) {
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (platform::scene::Image* point = _points[i].Get())
            shell::SceneObjectExtensions::SetActiveSafe(point->Owner(), static_cast<int>(i) < count);
    if (ui::UiHorizontalAligner* aligner = _aligner.Get()) aligner->Align();
}

void UiNavPointsView::SetCurrent(int index) {
    // Off comes before on, so choosing the same index again leaves it lit.
    if (platform::scene::Image* old = Point(_currPointIndex)) old->SetSprite(_pointOffSprite);
    if (platform::scene::Image* now = Point(index)) now->SetSprite(_pointOnSprite);
    _currPointIndex = index;
}

// An index outside the row gives null, so SetCurrent(-1) just turns the old dot off.
platform::scene::Image* UiNavPointsView::Point(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _points.size()) return nullptr;
    return _points[static_cast<std::size_t>(index)].Get();
}

}  // namespace tapcast::features
