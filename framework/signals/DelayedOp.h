#pragma once

namespace plix {

// One structural change of a pool requested while the pool was being iterated.
struct DelayedOp {
    int IdxInPool = 0;
    bool IsAdd = false;
};

}  // namespace plix
