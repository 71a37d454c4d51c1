#include "framework/signals/PlixSignalsContext.h"

namespace plix {

PlixSignalsContext::PlixSignalsContext(PlixSignalsConfig config) : _config(config) {
    _config.Validate();
}

void PlixSignalsContext::OnFrameEnd() {
    for (const auto& pool : _all) pool->OnFrameEnd();
}

void PlixSignalsContext::ClearAll() {
    for (const auto& pool : _all) pool->ClearAll();
}

}  // namespace plix
