#pragma once
// The full-screen fireboost effect of the main screen: it fills the space between the top
// and bottom panels, overlapping each by _offset canvas units, and is laid out again on every
// screen orientation change.

#include "framework/events/PlixEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "ui/panels/IUiPanelWidget.h"

namespace tapcast::ui {
class IScreenHelper;
}

namespace tapcast::features {

class UiFireboostEffect final : public platform::scene::Cloneable<UiFireboostEffect, platform::scene::Component>,
                                public ui::IUiPanelWidget {
public:
    // Scene fields.
    float _offset = 0;
    platform::scene::Ref<platform::scene::RectTransform> _rt;

    UiFireboostEffect() = default;
    UiFireboostEffect(const UiFireboostEffect& other)
        : Cloneable(other), ui::IUiPanelWidget(other), _offset(other._offset), _rt(other._rt) {}

    // Keeps the screen helper and follows its orientation changes.
    void Init(const shell::IContextForUi& context) override;
    void Free() override;

    void SetAnchorsForSize(platform::scene::RectTransform* topPanelRt, platform::scene::RectTransform* botPanelRt);
    void SetEnabled(bool isEnabled);
    // Nothing without both panels.
    void UpdateSize();

private:
    ui::IScreenHelper* _screenHelper = nullptr;
    plix::PlixEvent<>::HandlerId _orientationHandler = 0;
    platform::scene::RectTransform* _topPanelRt = nullptr;
    platform::scene::RectTransform* _botPanelRt = nullptr;
};

}  // namespace tapcast::features
