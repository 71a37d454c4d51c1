#pragma once
// Fills the stage reward screen when it shows (the money the reward would pay now, the video
// multiplier, which buttons) and hands it the paid video or spent ticket of its placement. In
// a scene without the screen it logs once and does nothing.

#include <functional>
#include <utility>

#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class ConfigSubs;
class NoAdsFullService;
class RewardsService;
class UiSubsStageRewardScreen;

class UiSubsStageRewardScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    UiSubsStageRewardScreenSystem() = default;
    explicit UiSubsStageRewardScreenSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _adSkipTicketUsedEvent{this};

    ScreensAccess _screensAccess;
    UiSubsStageRewardScreen* _screen = nullptr;
    const ConfigSubs* _config = nullptr;
    RewardsService* _rewards = nullptr;
    NoAdsFullService* _noAdsFull = nullptr;
};

}  // namespace tapcast::features
