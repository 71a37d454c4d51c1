/*
 * Rejects capacities below 1 with std::logic_error before a pool sizes its arrays from them.
 */
#include "framework/signals/PlixSignalsConfig.h"

#include <stdexcept>

namespace plix {

void PlixSignalsConfig::Validate() const {
    if (PoolBaseCapacity < 1) throw std::logic_error("PoolBaseCapacity must be at least 1");
    if (DelayedOpsBaseCapacity < 1) throw std::logic_error("DelayedOpsBaseCapacity must be at least 1");
}

}  // namespace plix
