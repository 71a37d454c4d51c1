#pragma once
#include "game/shell/contexts/ContextTypes.h"
#include "game/shell/contexts/ESystemsGroupId.h"

namespace tapcast::shell {

// What systems see of the systems context. The context itself is built by the composition
// root, above the features that call it.
class IPlixContext {
public:
    virtual ~IPlixContext() = default;
    virtual plix::PlixSignalsContext& Signals() = 0;
    // Takes effect at the start of the next frame step, before any system runs; the rest of
    // the current run still happens in the old group.
    virtual void SwitchActiveGroup(ESystemsGroupId groupId) = 0;
};

}  // namespace tapcast::shell
