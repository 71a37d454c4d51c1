#pragma once
// The fireboost's state machine. Start commands raise the multiplier to the highest asked and
// add their seconds; a saved fireboost resumes when the opening switch ends. While going it
// counts down on a timer that also gathers time away, so a background absence is taken off
// at once; at a cold start (and after a pause) what the timer gathered is thrown away. A
// narrative scene pauses it, or ends it when too few seconds are left.

#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class FireboostService;
class NarrativeService;

class FireboostSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // True when there were commands.
    bool TakeStartCommands();
    void Start();
    void Changed(bool isGoing);

    plix::Pool<FireboostStartCmd, plix::Consume> _startCmd{this};
    plix::Pool<shell::StartupSwitchEndedEvent, plix::Consume> _startupSwitchEndedEvent{this};
    plix::Pool<shell::FireboostStateChangedEvent, plix::Produce> _stateChangedEvent{this};

    FireboostService* _fireboost = nullptr;
    NarrativeService* _narrative = nullptr;
    float _minSecsToPause = 0;
    shell::ITimer* _timer = nullptr;
};

}  // namespace tapcast::features
