#pragma once
// Fills the area screen when it shows (and again when a relocation happens while it is shown),
// follows money changes with the progress, switches between the offer and the wait, updates
// the wait once a second, and closes the screen when a wait ends.

#include "features/area/Systems/AreaScreensAccess.h"
#include <utility>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class AreaService;
class ConfigArea;
class NarrativeService;
class StuffsService;
class UiAreaScreen;

class UiAreaScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    UiAreaScreenSystem() = default;
    explicit UiAreaScreenSystem(AreaScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void Fill();
    void SetScreenData();
    void UpdateProgressIfMoneyChanged();
    void UpdatePostponedRelocate();

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    AreaScreensAccess _screensAccess;
    const ConfigArea* _configArea = nullptr;
    AreaService* _areaService = nullptr;
    NarrativeService* _narrativeService = nullptr;
    StuffsService* _stuffsService = nullptr;
    UiAreaScreen* _areaScreen = nullptr;
    shell::ITimer* _timer = nullptr;
    bool _cachedIsPostponedRelocate = false;
};

}  // namespace tapcast::features
