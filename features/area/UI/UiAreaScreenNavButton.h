#pragma once
// An arrow of the area screen: it fades out and stops taking taps where the slider cannot go.
// Until its first change it keeps its scene look.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiAreaScreenNavButton final : public platform::scene::Component {
public:
    static constexpr double kFadeSecs = 0.2;

    // Scene fields.
    platform::scene::Ref<platform::scene::Image> _image;
    platform::scene::Ref<ui::UiButton> _button;

    void Init(const shell::IContextForUi& context);
    void UpdateOnClick(std::function<void()> action);
    void Set(bool isAvailable);

    bool IsOn() const { return _isOn; }

protected:
    void OnDestroy() override;

private:
    bool _isOn = false;
    platform::Tween _tweenHide;
};

}  // namespace tapcast::features
