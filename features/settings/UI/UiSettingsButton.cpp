/*
 * Keeps the state last set in _isOn, which both the caption and picture and the next tap's request
 * are derived from.
 */
#include "features/settings/UI/UiSettingsButton.h"

#include <utility>

#include "game/shell/helpers/LocalizationHelper.h"

namespace tapcast::features {

void UiSettingsButton::Init(const shell::IContextForUi& context) { _button.Require().Init(context); }

void UiSettingsButton::Set(bool isOn) {
    _isOn = isOn;
    if (platform::scene::Label* text = _text.Get()) text->SetText(shell::LocalizationHelper::GetString(isOn ? kOnKey : kOffKey));
    if (platform::scene::Image* image = _image.Get()) image->SetSprite(isOn ? _spriteGreen : _spriteRed);
}

void UiSettingsButton::UpdateOnClick(std::function<void(bool)> action) {
    // _isOn is read at the tap, not when the action is stored: a switch showing on calls
    // action(false).
    _button.Require().UpdateOnClick([this, action = std::move(action)] { action(!_isOn); });
}

}  // namespace tapcast::features
