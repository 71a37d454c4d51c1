#pragma once
// Faces of the widgets that later features put on the HUD panels (area button, subscribers
// bar, stuffs toggles, tasks panel, ...). The panels sit below the features, so they know such
// a widget only by the face of what they do with it; the feature's widget class implements it
// next to its scene component base.

#include "game/shell/types/EStuffType.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

// A widget the panels initialise (and, where a panel frees, free) in their fixed order. The
// faces below derive it virtually, so one widget may wear several.
class IUiPanelWidget {
public:
    virtual ~IUiPanelWidget() = default;
    virtual void Init(const shell::IContextForUi& context) = 0;
    virtual void Free() {}
};

// A panel that shows and hides with the whole display (the tasks panel).
class IUiHudPanel : public virtual IUiPanelWidget {
public:
    virtual void ShowPanel(bool withAnim) = 0;
    virtual void HidePanel(bool withAnim) = 0;
};

// A widget that shows a progress value (the QA area progress of the top panel).
class IUiProgressWidget : public virtual IUiPanelWidget {
public:
    virtual void SetProgress(float progress) = 0;
};

// One of the bottom panel's four stuffs-screen toggles.
class IUiStuffToggle {
public:
    virtual ~IUiStuffToggle() = default;
    virtual void Init(const shell::IContextForUi& context, shell::EStuffType stuffType) = 0;
    virtual void SetToggled(bool isToggled) = 0;
};

}  // namespace tapcast::ui
