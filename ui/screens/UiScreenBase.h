#pragma once
// The base of every screen. A screen is a scene component whose scene object stays active
// for its whole life: showing and hiding switch its canvases through its canvas shower.
// The UI context initialises and frees it; only the screen manager shows and hides it.
// Each screen class fills the four hooks.

#include "game/shell/types/EScreenMode.h"
#include "platform/scene/Behaviour.h"
#include "ui/screens/IUiScreen.h"
#include "ui/screens/UiCanvasShower.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiScreenBase : public platform::scene::Behaviour, public IUiScreen {
public:
    // Scene wiring.
    void SetMode(shell::EScreenMode mode) { _mode = mode; }
    UiCanvasShower& Shower() { return _shower; }

    // Hidden, canvases off, object active, then the screen's own set-up.
    void Init(shell::IContextForUi& context);
    void Free();
    // Called only by the screen manager. Final: a screen's own helper of the same name would
    // take the manager's call and leave the screen up.
    void Show() final;
    void Hide() final;

    bool IsShown() const override { return _isShown; }
    shell::EScreenMode Mode() const { return _mode; }

protected:
    UiScreenBase() = default;

    virtual void InitScreen(shell::IContextForUi& context) = 0;
    virtual void FreeScreen() = 0;
    virtual void OnPreShow() = 0;
    virtual void OnPreHide() = 0;

private:
    shell::EScreenMode _mode = shell::EScreenMode::Popup;
    UiCanvasShower _shower;
    bool _isShown = false;
};

}  // namespace tapcast::ui
