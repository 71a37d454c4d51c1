#pragma once
// Keeps screens closed until the world has put the current area's equipment in place. The
// world switch system always starts one switch run after a game initialisation; from this
// system's init step until that run ends, screen show commands are ignored (and so dropped,
// not deferred). Each frame of a switch start up to the first end adds one started event;
// the first end hands the block back and adds the ended event, after which the system does
// nothing. A restart makes a new system and a new screens service, so the block is taken
// again.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"
#include "game/shell/signals/WorldStuffSwitchStartedEvent.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "game/shell/startup/StartupSwitchStartedEvent.h"

namespace tapcast::shell {

class ScreensService;

class GameStartupSwitchSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<WorldStuffSwitchStartedEvent, plix::Consume> _worldSwitchStartedEvent{this};
    plix::Pool<WorldStuffSwitchEndedEvent, plix::Consume> _worldSwitchEndedEvent{this};
    plix::Pool<StartupSwitchStartedEvent, plix::Produce> _startupSwitchStartedEvent{this};
    plix::Pool<StartupSwitchEndedEvent, plix::Produce> _startupSwitchEndedEvent{this};

    ScreensService* _screensService = nullptr;
    bool _shouldRun = false;
    int _ignoreToken = 0;
};

}  // namespace tapcast::shell
