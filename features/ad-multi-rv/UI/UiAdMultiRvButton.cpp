/*
 * Turns a tap on the button into a show command for UiAdMultiRvScreen and passes the badge value
 * and visibility on to the scene objects. Init must come before the first tap, because the click
 * handler writes through the signal pointer stored there.
 */
#include "features/ad-multi-rv/UI/UiAdMultiRvButton.h"

#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiAdMultiRvButton::Init(const shell::IContextForUi& context) {
    _showCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { _showCmd->Add().ScreenType = shell::ScreenType::Of<UiAdMultiRvScreen>(); });
}

void UiAdMultiRvButton::SetIndicatorValue(int value) {
    if (ui::UiIndicator* indicator = _indicator.Get()) indicator->Set(value, false);
}

// The setter skips an unassigned indicator, but reading the value back requires one.
int UiAdMultiRvButton::IndicatorValue() const { return _indicator.Require().Numb(); }

void UiAdMultiRvButton::SetVisible(bool isVisible) {
    if (platform::scene::SceneObject* object = _buttonObject.Get()) object->SetActive(isVisible);
}

bool UiAdMultiRvButton::IsVisible() const {
    const platform::scene::SceneObject* object = _buttonObject.Get();
    return object != nullptr && object->ActiveSelf();
}

}  // namespace tapcast::features
