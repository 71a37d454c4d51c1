#include "features/qa-auto-test/Systems/QaAutoTestBaseSystem.h"

#include "features/qa-auto-test/QaAutoTest.h"
#include "game/shell/contexts/IContextForSystems.h"

namespace tapcast::features {

void QaAutoTestBaseSystem::Init(plix::IPlixSystemsInitData& initData) {
    _settings = QaAutoTest::Inst();
    // A bot running when the group is made again (a game restart) goes on.
    _shouldRun = _settings != nullptr && _settings->IsRunning();
    if (_settings == nullptr) return;
    OnInit(shell::AsContextForSystems(initData));
}

void QaAutoTestBaseSystem::CountActs(long long count) const { _settings->AddActs(_kind, count); }

void QaAutoTestBaseSystem::Run() {
    if (_settings == nullptr) return;
    if (IsStarting()) _shouldRun = true;
    if (!_shouldRun) return;
    OnRun();
    if (IsStopping()) _shouldRun = false;
}

}  // namespace tapcast::features
