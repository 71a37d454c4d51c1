#pragma once
// The row of dots under the area slider: one active dot per area, the shown area's dot in the
// "on" look.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiAligners.h"

namespace tapcast::features {

class UiNavPointsView final : public platform::scene::Component {
public:
    // Scene fields.
    std::string _pointOnSprite;
    std::string _pointOffSprite;
    platform::scene::Ref<ui::UiHorizontalAligner> _aligner;

    // The dots: every image below the view, inactive ones too.
    void Init();
    // Dot i active exactly when i < count; then the row is laid out again.
    void SetCount(int count);
    void SetCurrent(int index);

    const std::vector<platform::scene::Ref<platform::scene::Image>>& Points() const { return _points; }
    int CurrPointIndex() const { return _currPointIndex; }

private:
    platform::scene::Image* Point(int index) const;

    std::vector<platform::scene::Ref<platform::scene::Image>> _points;
    int _currPointIndex = 0;
};

}  // namespace tapcast::features
