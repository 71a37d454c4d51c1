#pragma once
// Writes a backup copy of the model every 60 s of frame time, and within 5 s after a
// purchase. The callbacks come from the start-up through the context: the backup write,
// and the disk-space check, which runs once when the system initialises. Either may be
// absent; then that step is skipped.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/contexts/ContextTypes.h"
#include "game/shell/signals/DonateDoneEvent.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {

class GameBackupSavesSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr float SaveDelaySecs = 60.0f;
    static constexpr float SaveDelayAfterDonate = 5.0f;

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<DonateDoneEvent, plix::Consume> _donateDoneEvent{this};

    CbSaveModelsToBackup _cbSaveModelsToBackup;
    const platform::FrameHost* _frameHost = nullptr;
    // Seconds left until the next backup.
    float _time = SaveDelaySecs;
};

}  // namespace tapcast::shell
