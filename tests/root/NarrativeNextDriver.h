#pragma once
// What launches of the game's scene do with the narrative scenes, so that tests which are not
// about them meet the game they were written for:
//   Past        the launch's mode is given no scenes (what a save past the whole story sees):
//               nothing plays and nothing is locked; scenes a test configures itself are
//               played through;
//   PlayThrough the shipped scenes; while one plays, Next is pressed every frame (after the
//               systems' run, as a finger's tap is), so each frame goes on once its steps are
//               done;
//   Keep        the shipped scenes, waiting for the test's own Next.
// Header-only: the benchmarks launch the game too.

#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/Services/NarrativeService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/GameContext.h"
#include "game/root/startup/GameStartup.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/scene/Behaviour.h"

namespace tapcast::root::test {

enum class ENarrativeScenes { Past, PlayThrough, Keep };

class NarrativeNextDriver final : public platform::scene::Behaviour {
public:
    explicit NarrativeNextDriver(GameStartup& startup) : _startup(&startup) {}

    ENarrativeScenes Mode = ENarrativeScenes::Past;
    bool IsOn = true;
    // The Next presses made so far.
    int Presses() const { return _presses; }

    void Update() override {
        if (!IsOn || Mode == ENarrativeScenes::Keep || !_startup->IsInited()) return;
        GameContext& context = _startup->Context();
        if (!context.Services().Get<features::NarrativeService>().IsGoing()) return;
        context.PlixSignals().Get<features::NarrativeNextPunchCmd>().Add();
        ++_presses;
    }

private:
    GameStartup* _startup;
    int _presses = 0;
};

}  // namespace tapcast::root::test
