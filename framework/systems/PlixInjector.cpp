/*
 * Fills each system's registered pool fields from one signals context by calling the Bind function
 * stored with the field.
 */
#include "framework/systems/PlixInjector.h"

#include <stdexcept>

namespace plix {

void PlixInjector::Inject(const std::vector<IPlixSystem*>* targets) {
    if (targets == nullptr) throw std::logic_error("targets must not be null!");
    for (IPlixSystem* target : *targets) {
        // Thrown mid-list, so the targets before the null one stay bound.
        if (target == nullptr) throw std::logic_error("targets must not be null!");
        Inject(*target);
    }
}

void PlixInjector::Inject(IPlixSystem& target) {
    for (const auto& field : target.PoolFields()) field.Bind(field.Field, *_provider);
}

}  // namespace plix
