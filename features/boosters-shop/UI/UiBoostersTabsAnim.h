#pragma once
// The boosters shop's tab animation: the header (its title slides down, the supplies switcher
// pops in) and the two tab buttons (the active one grows to height 150 with a squash and
// stretch, the other shrinks to 135). Tweens are built once, paused, and never killed; a
// switch first completes the opposite tabs tween so it starts from that one's end. The
// supplies switcher takes taps only once the header has ended its way towards supplies.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::features {

class UiBoostersTabsAnim final : public platform::scene::Component {
public:
    static constexpr float FPS = 1.0f / 60;
    static constexpr float kHeadTextY = -15;
    static constexpr float kActiveTabHeight = 150;
    static constexpr float kInactiveTabHeight = 135;

    // Scene fields.
    std::string _spriteUpgradesHead;
    std::string _spriteSuppliesHead;
    std::string _spriteUpgradesTab;
    std::string _spriteSuppliesTab;
    std::string _spriteInActiveTab;
    platform::scene::Ref<platform::scene::Image> _headBack;
    platform::scene::Ref<platform::scene::RectTransform> _headText;
    platform::scene::Ref<platform::scene::Transform> _suppliesSwitcherTr;
    platform::scene::Ref<ui::UiButton> _suppliesSwitcherButton;
    platform::scene::Ref<platform::scene::RectTransform> _upgradesTabRT;
    platform::scene::Ref<platform::scene::Image> _upgradesTabImg;
    platform::scene::Ref<platform::scene::Label> _upgradesText;
    platform::scene::Ref<platform::scene::RectTransform> _suppliesTabRT;
    platform::scene::Ref<platform::scene::Image> _suppliesTabImg;
    platform::scene::Ref<platform::scene::Label> _suppliesText;

    UiBoostersTabsAnim() = default;
    UiBoostersTabsAnim(const UiBoostersTabsAnim&) = delete;
    UiBoostersTabsAnim& operator=(const UiBoostersTabsAnim&) = delete;

    // Builds each of the three tweens that does not exist yet.
    void Init();
    void ToUpgrades();
    void ToSupplies();

    const platform::Sequence& HeadToSupplies() const { return _tweenHeadToSupplies; }
    const platform::Sequence& TabsToUpgrades() const { return _tweenTabsToUpgrades; }
    const platform::Sequence& TabsToSupplies() const { return _tweenTabsToSupplies; }

protected:
    void OnDestroy() override;

private:
    platform::Sequence BuildTabs(platform::scene::RectTransform& active, platform::scene::RectTransform& inactive);
    void SetSwitcherInteractable(bool on) const;

    platform::TweenEngine* _engine = nullptr;
    platform::Sequence _tweenHeadToSupplies;
    platform::Sequence _tweenTabsToUpgrades;
    platform::Sequence _tweenTabsToSupplies;
};

}  // namespace tapcast::features
