#pragma once
// Subscriber ticks. After the start-up switch, and once the first narrative scene is complete
// when the narrative has a scene to play, every SecsBetweenTicks play seconds pay one tick; a
// frame's ticks are paid together in one change. A full stage (without SkipFilledStages) gains
// nothing and loses one elapsed tick per frame. Time in the waiting states earns nothing.

#include "features/subscribers/Events/SubsChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"

namespace tapcast::shell {
class ITimer;
struct ModelGame;
}  // namespace tapcast::shell

namespace tapcast::features {

class ConfigSubs;
class NarrativeService;
class SubsService;

class SubsGenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    enum class EState { WaitStartupSwitch, WaitFirstScene, Ticking };
    EState State() const { return _state; }

private:
    bool IsFirstSceneAhead() const;
    void Tick();

    plix::Pool<shell::StartupSwitchEndedEvent, plix::Consume> _startupSwitchEndedEvent{this};
    plix::Pool<SubsChangedEvent, plix::Produce> _subsChangedEvent{this};

    const ConfigSubs* _config = nullptr;
    const shell::ModelGame* _game = nullptr;
    SubsService* _subs = nullptr;
    NarrativeService* _narrative = nullptr;
    shell::ITimer* _timer = nullptr;
    bool _isFirstSceneComplete = false;
    EState _state = EState::WaitStartupSwitch;
};

}  // namespace tapcast::features
