#pragma once
// Fills the pool fields of systems with the signals context's pools, once, at start-up.
// A field that already points at a pool is pointed at the context's pool again.

#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/IPlixSystem.h"

namespace plix {

class PlixInjector {
public:
    explicit PlixInjector(PlixSignalsContext& provider) : _provider(&provider) {}

    // Every target in order; throws "targets must not be null!" when none is given.
    void Inject(const std::vector<IPlixSystem*>* targets);
    void Inject(const std::vector<IPlixSystem*>& targets) { Inject(&targets); }
    // One target: its base classes' fields first, its own last (registration order).
    void Inject(IPlixSystem& target);

private:
    PlixSignalsContext* _provider;
};

}  // namespace plix
