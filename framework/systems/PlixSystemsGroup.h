#pragma once
// Systems called in the order they were added: once for Init (on the group's first
// activation), every frame for Run, and on each activation change for Resume / Pause.
// A new group is paused and not initialised. A run notes each system before it runs it
// (platform::RunNote), so the report of a throw names the group and the system.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/systems/IPlixSystem.h"

namespace plix {

class PlixSystemsGroup {
public:
    PlixSystemsGroup() = default;
    PlixSystemsGroup(const PlixSystemsGroup&) = delete;
    PlixSystemsGroup& operator=(const PlixSystemsGroup&) = delete;

    // Adds a system the caller keeps alive. Only before the group is initialised.
    PlixSystemsGroup& AddSystem(IPlixSystem& system);
    // Adds a system the group owns from now on.
    PlixSystemsGroup& AddSystem(std::unique_ptr<IPlixSystem> system);

    // Every added system once, in add order (the injector's targets).
    const std::vector<IPlixSystem*>& GetAllSystems() const { return _allSystems; }

    // Runs every Init once, on the first call only; the group counts as initialised from
    // the start, so a system cannot add to its own group from Init.
    void TryInitSystems(IPlixSystemsInitData& initData);
    void ResumeSystems();
    void PauseSystems();
    void RunSystems();

    bool IsInited() const { return _isInited; }
    bool IsPaused() const { return _isPaused; }

    // The name an exception report gives the group ("Main"); the groups context sets it.
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Name() const { return _name; }

private:
    std::vector<IPlixSystem*> _allSystems;
    std::vector<IPlixInitSystem*> _initSystems;
    std::vector<IPlixRunSystem*> _runSystems;
    std::vector<IPlixResumePauseSystem*> _resumePauseSystems;
    bool _isInited = false;
    bool _isPaused = true;
    std::string _name;
    std::vector<std::unique_ptr<IPlixSystem>> _ownedSystems;
};

}  // namespace plix
