#pragma once

namespace plix {

// One structural change of a pool requested while the pool was being iterated.
struct DelayedOp {
    void* Slot = nullptr;
    bool IsAdd = false;
};

}  // namespace plix
