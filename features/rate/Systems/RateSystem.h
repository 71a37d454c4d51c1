#pragma once
// The rating prompt: the publisher SDK's rating popup at most once per area, from the area
// saved as the next one on, while the player is in the first areas. It comes once the player
// has spent the configured game seconds in the area, at the first frame with no screen shown
// and no fireboost going; the area counts as done whether or not the SDK shows it. Whether
// prompting is on is decided at each game initialisation (not rated, and the area no later
// than the last prompting one); passing that area later in the run does not stop it.
//
// The in-game rating screen (UiRateScreen) would end it: its confirm marks the game rated,
// hides the screen and opens the store page. No flow of the game opens that screen.

#include "features/rate/Commands/RateCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"

namespace tapcast::shell {
struct ConfigExtra;
class ScreensService;
class TimeService;
}  // namespace tapcast::shell

namespace tapcast::features {

class AreaService;
class FireboostService;
class RateService;

class RateSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool ShouldRun() const { return _shouldRun; }

private:
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<RateCmd, plix::Consume> _rateCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    const shell::ConfigExtra* _configExtra = nullptr;
    RateService* _rateService = nullptr;
    AreaService* _areaService = nullptr;
    shell::TimeService* _timeService = nullptr;
    shell::ScreensService* _screensService = nullptr;
    FireboostService* _fireboostService = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
