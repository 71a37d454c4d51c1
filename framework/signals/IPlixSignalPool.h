#pragma once

namespace plix {

// The type-independent view of a pool that the signals context drives.
class IPlixSignalPool {
public:
    virtual ~IPlixSignalPool() = default;
    virtual void OnFrameEnd() = 0;
    virtual void ClearAll() = 0;
};

}  // namespace plix
