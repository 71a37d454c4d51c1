#pragma once
// A screen whose only control so far is its close button: a tap asks the screen manager to
// hide this screen. `TSelf` is the screen class itself (the type the hide names).
//
//   class UiNoAdsFullScreen final : public ui::UiClosableScreen<UiNoAdsFullScreen> {};

#include "framework/signals/PlixSignal.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::ui {

template <class TSelf>
class UiClosableScreen : public UiScreenBase {
public:
    // Scene field.
    platform::scene::Ref<UiButton> _closeButton;

protected:
    void InitScreen(shell::IContextForUi& context) override {
        _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
        if (UiButton* close = _closeButton.Get()) {
            close->Init(context);
            close->UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<TSelf>(); });
        }
    }
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

}  // namespace tapcast::ui
