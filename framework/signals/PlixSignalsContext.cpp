/*
 * Checks the config once, then ends frames for the listed pools and clears all pools.
 */
#include "framework/signals/PlixSignalsContext.h"

namespace plix {

PlixSignalsContext::PlixSignalsContext(PlixSignalsConfig config) : _config(config) {
    _config.Validate();
}

void PlixSignalsContext::OnFrameEnd() {
    // Compacts in place: if B leaves A, B, C, the list becomes A, C.
    std::size_t kept = 0;
    for (PlixSignalPoolBase* pool : _frameEndList)
        if (pool->EndListedFrame()) _frameEndList[kept++] = pool;
    _frameEndList.resize(kept);
}

void PlixSignalsContext::ClearAll() {
    for (const auto& pool : _all) pool->ClearAll();
}

}  // namespace plix
