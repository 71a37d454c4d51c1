/*
 * Sorts added systems into init, run and resume/pause lists by the interfaces they implement, then
 * calls each list in add order. A group must be filled, initialised and resumed before it runs;
 * _isInited and _isPaused track this, and a call out of turn throws std::logic_error, except a
 * repeated init, which does nothing.
 */
#include "framework/systems/PlixSystemsGroup.h"

#include <typeinfo>

#include "platform/frame/RunNote.h"

#include <algorithm>
#include <stdexcept>

namespace plix {

namespace {

void ThrowIfNotInited(bool isInited) {
    if (!isInited) throw std::logic_error("Group is not inited!");
}

}  // namespace

PlixSystemsGroup& PlixSystemsGroup::AddSystem(IPlixSystem& system) {
    if (_isInited) throw std::logic_error("Impossible to add system if systems of the group is already inited.");
    // A system added twice is listed once here but enters the role lists again, so it runs twice a
    // frame.
    if (std::find(_allSystems.begin(), _allSystems.end(), &system) == _allSystems.end())
        _allSystems.push_back(&system);
    if (auto* init = dynamic_cast<IPlixInitSystem*>(&system)) _initSystems.push_back(init);
    if (auto* run = dynamic_cast<IPlixRunSystem*>(&system)) _runSystems.push_back(run);
    if (auto* resumePause = dynamic_cast<IPlixResumePauseSystem*>(&system)) _resumePauseSystems.push_back(resumePause);
    return *this;
}

PlixSystemsGroup& PlixSystemsGroup::AddSystem(std::unique_ptr<IPlixSystem> system) {
    if (_isInited) throw std::logic_error("Impossible to add system if systems of the group is already inited.");
    if (!system) throw std::logic_error("system must not be null!");
    // Taken before the move, which leaves the pointer null.
    IPlixSystem& added = *system;
    _ownedSystems.push_back(std::move(system));
    return AddSystem(added);
}

void PlixSystemsGroup::TryInitSystems(IPlixSystemsInitData& initData) {
    if (_isInited) return;
    _isInited = true;
    for (std::size_t i = 0; i < _initSystems.size(); ++i) _initSystems[i]->Init(initData);
}

void PlixSystemsGroup::ResumeSystems() {
    ThrowIfNotInited(_isInited);
    if (!_isPaused) throw std::logic_error("Group is not paused!");
    _isPaused = false;
    for (std::size_t i = 0; i < _resumePauseSystems.size(); ++i) _resumePauseSystems[i]->Resume();
}

void PlixSystemsGroup::PauseSystems() {
    ThrowIfNotInited(_isInited);
    if (_isPaused) throw std::logic_error("Group is already paused!");
    _isPaused = true;
    for (std::size_t i = 0; i < _resumePauseSystems.size(); ++i) _resumePauseSystems[i]->Pause();
}

void PlixSystemsGroup::RunSystems() {
    ThrowIfNotInited(_isInited);
    if (_isPaused) throw std::logic_error("Group is paused!");
    // The systems live apart in memory and most of them return at once: asking for the ones
    // a few places ahead early hides most of the wait for them.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < _runSystems.size(); ++i) {
        // With 10 systems, i = 0 asks for system 4 and i = 5 for system 9; from i = 6 the check
        // keeps the index inside the list.
        if (i + kAhead < _runSystems.size()) __builtin_prefetch(_runSystems[i + kAhead]);
        IPlixRunSystem& system = *_runSystems[i];
        tapcast::platform::RunNote::Set(_name.c_str(), typeid(system));
        system.Run();
    }
    // Skipped when a Run throws, so the note still names that system for the report.
    tapcast::platform::RunNote::Clear();
}

}  // namespace plix
