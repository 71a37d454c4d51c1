#pragma once
// Starts the next scene as soon as its targets are met and none is playing: re-evaluates the
// area part of the targets in frames with a money change and the equipment part in frames
// with a purchase, then adds one start command per frame while the scene may start. The
// frame in which the opening world switch starts never starts a scene.

#include "features/narrative/Commands/NarrativeStartCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/startup/StartupSwitchStartedEvent.h"

namespace tapcast::features {

class NarrativeService;

class NarrativeTriggerSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<shell::StartupSwitchStartedEvent, plix::Consume> _startupSwitchStartedEvent{this};
    plix::Pool<NarrativeStartCmd, plix::Produce> _narrativeStartCmd{this};

    NarrativeService* _narrativeService = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
