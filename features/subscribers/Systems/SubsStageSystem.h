#pragma once
// Moving on from a full stage: a tap on the full bar opens the stage reward screen, the
// screen's answer moves to the next stage, and QA may fill the stage at once. Commands that
// come while the stage is not full are ignored; several of one kind act once.

#include "features/subscribers/Commands/SubsForceStageCompleteCmd.h"
#include "features/subscribers/Commands/SubsNextStageCmd.h"
#include "features/subscribers/Commands/SubsNextStageConfirmCmd.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/subscribers/Events/SubsNextStageEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"

namespace tapcast::features {

class SubsService;
class UiSubsStageRewardScreen;

class SubsStageSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<SubsNextStageCmd, plix::Consume> _nextStageCmd{this};
    plix::Pool<SubsNextStageConfirmCmd, plix::Consume> _nextStageConfirmCmd{this};
    plix::Pool<SubsForceStageCompleteCmd, plix::Consume> _forceStageCompleteCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<SubsNextStageEvent, plix::Produce> _nextStageEvent{this};
    plix::Pool<SubsChangedEvent, plix::Produce> _subsChangedEvent{this};

    SubsService* _subs = nullptr;
};

}  // namespace tapcast::features
