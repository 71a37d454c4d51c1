#pragma once
// Offers the restart once the game's content is over: the last area complete and no story
// scene left (or the story off), tested once a second until it holds. With the promo on, the
// first offer waits for the promo's answer and then its delay. The screen is asked for while
// no other screen is shown until it has shown once; from then on the restart icon on the
// right offers column reopens it.

#include <utility>

#include "features/promo/Events/PromoResultEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
}
namespace tapcast::shell {
class ScreensService;
struct ConfigExtra;
}  // namespace tapcast::shell
namespace tapcast::ui {
class UiIconsPanel;
}

namespace tapcast::features {

class AreaService;
class ConfigArea;
class NarrativeService;
class UiGameRestartScreen;

class UiGameRestartOfferSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kCheckSecs = 1;

    // Throws std::invalid_argument without both accesses.
    UiGameRestartOfferSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels, ui::UiPanelsAccess::ScreensAccess screens);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The content is over: the last area complete, no story scene left or the story off.
    bool ShouldShow() const;
    bool IsDue() const { return _shouldFirstShow; }
    bool IsWaitingForPromo() const { return _isWaitPromo; }
    bool IsFirstShown() const { return _isFirstShown; }

private:
    plix::Pool<PromoResultEvent, plix::Consume> _promoResultEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiPanelsAccess::ScreensAccess _screens;
    const ConfigArea* _configArea = nullptr;
    const shell::ConfigExtra* _configExtra = nullptr;
    AreaService* _area = nullptr;
    NarrativeService* _narrative = nullptr;
    shell::ScreensService* _screensService = nullptr;
    ui::UiIconsPanel* _panel = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    double _nextCheckTime = 0;
    bool _isWaitPromo = false;
    bool _shouldFirstShow = false;
    double _nextFirstShowTime = 0;
    bool _isFirstShown = false;
};

}  // namespace tapcast::features
