#pragma once
// Shows the relocation reward on its screen in the frame it opens, once AreaRewardSystem has
// fixed the money.

#include "features/area/Systems/AreaScreensAccess.h"
#include <utility>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"

namespace tapcast::features {

class AreaService;
class UiAreaRewardScreen;

class UiAreaRewardScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    UiAreaRewardScreenSystem() = default;
    explicit UiAreaRewardScreenSystem(AreaScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};

    AreaScreensAccess _screensAccess;
    AreaService* _areaService = nullptr;
    UiAreaRewardScreen* _screen = nullptr;
};

}  // namespace tapcast::features
