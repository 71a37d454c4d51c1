#pragma once
// The auto-play button's toggle: flips the saved switch (several presses in one frame count
// once) and tells the frames system, which runs later in the frame, to refresh the button.
// Does nothing with the narrative off or auto-play not offered.

#include "features/narrative/Commands/NarrativeTurnAutoPlayCmd.h"
#include "features/narrative/Events/NarrativeAutoPlayChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class NarrativeService;

class NarrativeAutoPlaySystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<NarrativeTurnAutoPlayCmd, plix::Consume> _turnAutoPlayCmd{this};
    plix::Pool<NarrativeAutoPlayChangedEvent, plix::Produce> _autoPlayChangedEvent{this};

    NarrativeService* _narrativeService = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
