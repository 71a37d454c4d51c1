#pragma once
// The two boost icons of the left offers column (passive above tap), always shown: their
// going look and timers follow the boosts (at once on a start or an end, else twice a
// second), and the boost screens get their offer texts at the start. For an owner of the
// no-ads-full product the timers stand still and a tap slides the icon's multiplier out;
// lifting the pointer anywhere else slides it back with a tap sound.

#include <optional>

#include "features/ad-boosts/Events/AdBoostEndedEvent.h"
#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/types/EIconId.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
namespace scene {
class Scene;
}
}  // namespace tapcast::platform

namespace tapcast::features {

class AdBoostsService;
class NoAdsFullService;
class UiAdBoostIcon;

class UiAdBoostsIconsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimerRefreshSecs = 0.5;

    UiAdBoostsIconsSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels, ui::UiPanelsAccess::ScreensAccess screens)
        : _mainPanels(std::move(mainPanels)), _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    UiAdBoostIcon& Icon(shell::EIconId id) const;
    void RefreshGoing() const;
    void RefreshTimer(bool isTap) const;
    void RunOwner();

    plix::Pool<AdBoostStartedEvent, plix::Consume> _startedEvent{this};
    plix::Pool<AdBoostEndedEvent, plix::Consume> _endedEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<NoAdsFullPurchasedEvent, plix::Consume> _noAdsFullPurchased{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiPanelsAccess::ScreensAccess _screensAccess;
    AdBoostsService* _adBoostsService = nullptr;
    NoAdsFullService* _noAdsFullService = nullptr;
    UiAdBoostIcon* _uiPassiveIcon = nullptr;
    UiAdBoostIcon* _uiTapIcon = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    const platform::scene::Scene* _scene = nullptr;
    double _nextTimerUpdateTime = 0;
    std::optional<shell::EIconId> _infoShownIcon;
};

}  // namespace tapcast::features
