#pragma once
// From the start to the end of a scene no screen but the narrative one is shown: show commands
// of every other screen are dropped (not deferred) while the scene plays.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/signals/NarrativeStartedEvent.h"

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::features {

class NarrativeScreenShowLockSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::NarrativeStartedEvent, plix::Consume> _startedEvent{this};
    plix::Pool<shell::NarrativeEndedEvent, plix::Consume> _endedEvent{this};

    shell::ScreensService* _screensService = nullptr;
    int _token = 0;
    bool _isHeld = false;
};

}  // namespace tapcast::features
