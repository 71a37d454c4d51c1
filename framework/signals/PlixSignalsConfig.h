#pragma once

namespace plix {

// Starting sizes of a new pool's arrays; every array grows by doubling, so both must be >= 1.
class PlixSignalsConfig {
public:
    int PoolBaseCapacity = 1;
    int DelayedOpsBaseCapacity = 2;

    // Throws std::logic_error when a capacity is below 1 (doubling zero never grows).
    void Validate() const;
};

}  // namespace plix
