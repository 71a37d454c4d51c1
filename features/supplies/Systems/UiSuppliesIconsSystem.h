#pragma once
// The side icons of the running timed supplies on the supplies column: unlimited hold (15),
// passive income boost (16) and tap income boost (17). An icon shows when its supply is
// applied (or is running at start) and hides when it times out; the timers catch up once a
// second. A tap on an icon slides its info out (the one out before slides in); lifting the
// finger anywhere else slides it in with a tap sound.

#include <optional>

#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyTimeoutEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ESupplyId.h"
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

namespace tapcast::ui {
class UiIconsPanel;
}

namespace tapcast::features {

class SuppliesService;
class UiSupplyIcon;

class UiSuppliesIconsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimerRefreshSecs = 1;

    explicit UiSuppliesIconsSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The icon of a supply; none for the fireboost and the rewinds.
    static std::optional<shell::EIconId> IconOf(shell::ESupplyId id);
    static bool IsSupplyIcon(shell::EIconId id);

private:
    UiSupplyIcon& Icon(shell::EIconId id) const;
    void ShowIfGoing(shell::ESupplyId id, shell::EIconId icon) const;

    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<SupplyAppliedEvent, plix::Consume> _appliedEvent{this};
    plix::Pool<SupplyTimeoutEvent, plix::Consume> _timeoutEvent{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiIconsPanel* _panel = nullptr;
    SuppliesService* _supplies = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    const platform::scene::Scene* _scene = nullptr;
    double _nextTimerUpdateTime = 0;
    std::optional<shell::EIconId> _infoShownIcon;
};

}  // namespace tapcast::features
