#pragma once
// The piggy bank in the donation shop: the gold it holds, its bonus part, a full mark, and an
// info panel (toggled by its button) listing the bonus factor of each piggy number with a
// selector at the current one. Its buy button sells the piggy bank.

#include <string>
#include <vector>

#include "features/donate/UI/UiDonateButton.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiDonateShopPiggyItem final : public platform::scene::Component {
public:
    static constexpr std::string_view kBonusKey = "piggy_bonus";
    static constexpr int kBonusTextSize = 20;
    static constexpr int kInfoIconSize = 50;

    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _fullGO;
    platform::scene::Ref<platform::scene::Label> _goldBaseText;
    platform::scene::Ref<platform::scene::Label> _goldBonusText;
    float _infoFirstPosY = 0;
    float _infoLastPosY = 0;
    platform::scene::Ref<platform::scene::SceneObject> _infoGO;
    platform::scene::Ref<platform::scene::RectTransform> _infoSelectorRT;
    platform::scene::Ref<platform::scene::Label> _infoText;
    platform::scene::Ref<UiDonateButton> _donateButton;
    platform::scene::Ref<ui::UiButton> _infoButton;

    void Init(const shell::IContextForUi& context);
    // One line per piggy number: the sized gold icon and its factor as a percent.
    void SetInfo(const std::vector<float>& multsByNumber);
    void SetValues(bool isFull, int goldTotal, int goldBonus, int number, int maxNumber);
    void OnInfoTap();
    void OnScreenShown();
    void OnScreenHidden();
};

}  // namespace tapcast::features
