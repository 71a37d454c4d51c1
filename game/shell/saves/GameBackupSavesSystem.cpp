#include "game/shell/saves/GameBackupSavesSystem.h"

#include <algorithm>
#include <cmath>

#include "game/shell/contexts/IContextForSystems.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::shell {

void GameBackupSavesSystem::Init(plix::IPlixSystemsInitData& initData) {
    IContextForSystems& context = AsContextForSystems(initData);
    _cbSaveModelsToBackup = context.SaveModelsToBackup();
    _frameHost = &platform::FrameHost::Require();
    _time = SaveDelaySecs;
    if (const CbCheckAvailableDiskSpace& check = context.CheckAvailableDiskSpace()) check();
}

void GameBackupSavesSystem::Run() {
    _time -= static_cast<float>(_frameHost->DeltaTime());
    // A NaN delta would leave the timer NaN for ever; it counts as due and restarts it.
    if (_time <= 0.0f || std::isnan(_time)) {
        _time = SaveDelaySecs;
        if (_cbSaveModelsToBackup) _cbSaveModelsToBackup();
    } else if (!_donateDoneEvent->IsEmpty()) {
        _time = std::min(_time, SaveDelayAfterDonate);
    }
}

}  // namespace tapcast::shell
