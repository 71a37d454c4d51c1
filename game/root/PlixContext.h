#pragma once
// The signals context and the three systems groups of one game initialisation. Built with no
// group active; until Init switches to Main the frame step does nothing at all.

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixSystemsGroupsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/contexts/IPlixContext.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::root {

using shell::ESystemsGroupId;

class PlixContext final : public shell::IPlixContext {
public:
    // Fills PrivacyPolicy, Main and Restart from the registry, then points every pool field
    // of every system at this context's pools, in the same group order. `context` is handed
    // to every system's Init and must outlive this object.
    PlixContext(shell::IContextForSystems& context, const shell::SystemsRegistry& registry);

    PlixContext(const PlixContext&) = delete;
    PlixContext& operator=(const PlixContext&) = delete;

    plix::PlixSignalsContext& Signals() override { return _signals; }
    plix::PlixSystemsGroupsContext<ESystemsGroupId>& Groups() { return _groups; }

    // Main becomes active now: initialised on its first activation, then resumed.
    void Init();
    // Once per frame: a switch requested for before the next run, the active group's
    // systems, then the end of frame of every pool. Nothing while no group is active. A
    // system's exception passes out after the frame was ended.
    void Run();
    // No group active from now; the active group is paused.
    void Free();
    void SwitchActiveGroup(ESystemsGroupId groupId) override;

private:
    // Declared first so that the systems, which point into the pools, go first. Pools start
    // with room for the busiest frames of play, so a frame never grows one.
    static constexpr int kPoolBaseCapacity = 8;
    plix::PlixSignalsContext _signals{plix::PlixSignalsConfig{.PoolBaseCapacity = kPoolBaseCapacity}};
    plix::PlixSystemsGroupsContext<ESystemsGroupId> _groups;
};

}  // namespace tapcast::root
