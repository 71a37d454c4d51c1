#pragma once
// One of the bottom panel's four stuffs toggles: a tap asks to open its type's screen (or to
// close it when it is shown); it looks pressed, with a bounce, while that screen is shown; its
// badge counts the items of its type worth buying.

#include <string>

#include "features/stuffs/Commands/BotPanelStuffToggleTapCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/types/EStuffType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::features {

class UiStuffToggle final : public platform::scene::Component, public ui::IUiStuffToggle {
public:
    // Scene fields.
    std::string _notToggledSprite;
    std::string _toggledSprite;
    platform::scene::Ref<platform::scene::RectTransform> _rt;
    platform::scene::Ref<ui::UiButton> _button;
    platform::scene::Ref<platform::scene::Image> _iconOnImage;
    platform::scene::Ref<platform::scene::Image> _iconOffImage;
    platform::scene::Ref<ui::UiIndicator> _indicator;

    ~UiStuffToggle() override;

    void Init(const shell::IContextForUi& context, shell::EStuffType stuffType) override;
    void SetToggled(bool isToggled) override;
    // 0 hides the badge; an unchanged number changes nothing.
    void SetIndicator(int number);

    shell::EStuffType StuffType() const { return _stuffType; }
    bool IsToggled() const { return _isToggled; }

protected:
    void OnDestroy() override;

private:
    void BuildTweens();
    void Kill();

    plix::PlixSignal<BotPanelStuffToggleTapCmd>* _tapCmd = nullptr;
    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    shell::EStuffType _stuffType = shell::EStuffType::Property;
    platform::Sequence _toggleOnTween;
    platform::Sequence _toggleOffTween;
    platform::TweenEngine* _engine = nullptr;
    bool _isToggled = false;
};

}  // namespace tapcast::features
