#pragma once
// Follows the first toggle tap of a frame: hides its type's stuffs screen when it is shown,
// else asks to show it (in place of whatever is shown). Runs right before the screen manager,
// which performs it in the same frame. In a scene without the four screens it logs once and
// does nothing.

#include <array>
#include <functional>
#include <utility>

#include "features/stuffs/Commands/BotPanelStuffToggleTapCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class UiBotPanelStuffsTogglesTapSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    explicit UiBotPanelStuffsTogglesTapSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<BotPanelStuffToggleTapCmd, plix::Consume> _tapCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    ScreensAccess _screensAccess;
    std::array<ui::IUiScreen*, 4> _screensByTypes{};
};

}  // namespace tapcast::features
