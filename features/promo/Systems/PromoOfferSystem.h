#pragma once
// The end-of-content promo, when the configuration uses it. Once the content is over (tested
// at start and then once a second of frame time until it holds), the promo screen is asked for
// in every frame with no screen shown until it has shown; from its first showing the promo
// icon stays on the right offers column and reopens it. An accept opens the promo's link; each
// answer raises PromoResultEvent, at most one a frame, an accept winning. Nothing is saved:
// every start of the systems shows the promo again once.

#include "features/promo/Commands/PromoAcceptCmd.h"
#include "features/promo/Commands/PromoDeclineCmd.h"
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

class PromoOfferSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kCheckSecs = 1;

    // Throws std::invalid_argument without the panels' access.
    explicit PromoOfferSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool ShouldShow() const;
    bool IsDue() const { return _shouldFirstShow; }
    bool IsFirstShown() const { return _isFirstShown; }

private:
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<PromoAcceptCmd, plix::Consume> _promoAcceptCmd{this};
    plix::Pool<PromoDeclineCmd, plix::Consume> _promoDeclineCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<PromoResultEvent, plix::Produce> _promoResultEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    const ConfigArea* _configArea = nullptr;
    const shell::ConfigExtra* _configExtra = nullptr;
    AreaService* _area = nullptr;
    NarrativeService* _narrative = nullptr;
    shell::ScreensService* _screensService = nullptr;
    ui::UiIconsPanel* _iconsPanel = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    bool _shouldRun = false;
    double _nextCheckTime = 0;
    bool _shouldFirstShow = false;
    bool _isFirstShown = false;
};

}  // namespace tapcast::features
