/*
 * Builds the systems of one game initialisation, connects them to the signal pools and drives them
 * frame by frame. The constructor fills and wires the groups; Init has to follow before Run does
 * any work, and Free stops it again. SwitchActiveGroup leaves the change for the next Run, so a
 * frame is finished by the group that began it.
 */
#include "game/root/PlixContext.h"

#include "framework/systems/PlixInjector.h"
#include "game/root/PlixOrderedSystemsContainer.h"

namespace tapcast::root {

PlixContext::PlixContext(shell::IContextForSystems& context, const shell::SystemsRegistry& registry)
    : _groups(context) {
    PlixOrderedSystemsContainer::AddPrivacyPolicySystems(_groups.AddGroup(ESystemsGroupId::PrivacyPolicy), registry);
    PlixOrderedSystemsContainer::AddOrderedSystems(_groups.AddGroup(ESystemsGroupId::Main), registry);
    PlixOrderedSystemsContainer::AddRestartSystems(_groups.AddGroup(ESystemsGroupId::Restart), registry);

    // Comes after the three fills because the injector works on finished lists: a system added
    // later would miss this pass.
    plix::PlixInjector injector(_signals);
    for (const ESystemsGroupId id : {ESystemsGroupId::PrivacyPolicy, ESystemsGroupId::Main, ESystemsGroupId::Restart})
        injector.Inject(_groups.GetGroup(id).GetAllSystems());
}

void PlixContext::Init() { _groups.SwitchToGroup(ESystemsGroupId::Main, plix::EGroupSwitchMode::SwitchNow); }

void PlixContext::Run() {
    // Returns before the frame end too, so entries added while no group is active stay in the
    // pools.
    if (!_groups.IsAnyGroupActive()) return;
    try {
        _groups.Run();
    } catch (...) {
        // The frame still ends: one-frame entries left in the pools would be handled a
        // second time next frame (a purchase charged twice).
        _signals.OnFrameEnd();
        throw;
    }
    _signals.OnFrameEnd();
}

void PlixContext::Free() { _groups.SwitchToNoGroup(plix::EGroupSwitchMode::SwitchNow); }

void PlixContext::SwitchActiveGroup(ESystemsGroupId groupId) {
    _groups.SwitchToGroup(groupId, plix::EGroupSwitchMode::SwitchBeforeNextRun);
}

}  // namespace tapcast::root
