#pragma once
// The restart sequence, first of the restart group: the narrative screen's curtains close,
// the restart message and Next show while the equipment visuals are hidden and released, and
// after Next (counted only once the curtains have closed) and the releases the restart is
// reported, the game model is replaced and the restart callback builds the game again; the
// curtains open on the new game.

#include <functional>
#include <utility>

#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/contexts/ContextTypes.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::platform {
class FrameHost;
}
namespace tapcast::shell {
class IContextForSystems;
}
namespace tapcast::world {
class WorldStuffsHolder;
}

namespace tapcast::features {

class AnalyticsManager;
class AnalyticsService;
class GameRestartService;
class UiNarrativeScreen;

class GameRestartSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    enum class EState : int { Start = 0, WaitCurtainsShow = 1, WaitPunchCmd = 2, WaitStuffsReleased = 3, End = 4 };
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    // Throws std::invalid_argument without an access.
    explicit GameRestartSystem(ScreensAccess screens);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    EState State() const { return _state; }

private:
    void Report();
    void HideStuffs();

    plix::Pool<NarrativeNextPunchCmd, plix::Consume> _nextPunchCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};

    ScreensAccess _screensAccess;
    GameRestartService* _restart = nullptr;
    AnalyticsService* _analytics = nullptr;
    AnalyticsManager* _manager = nullptr;
    UiNarrativeScreen* _narrativeScreen = nullptr;
    world::WorldStuffsHolder* _stuffs = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    shell::CbGameRestart _cbGameRestart;
    EState _state = EState::Start;
    double _nextTime = 0;
};

}  // namespace tapcast::features
