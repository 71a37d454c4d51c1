/*
 * Guards one-time initialisation with two flags and keeps the unbound-handle throw out of line.
 */
#include "game/shell/services/ServiceBase.h"

#include <stdexcept>

namespace tapcast::shell {

void ServiceBase::LazyInit(ConfigsContext& configs, ModelsContext& models, ServicesContext& services) {
    if (_isInited) return;
    // Services that pull each other in InitImpl end here instead of recursing without end.
    if (_isIniting) throw std::logic_error("cyclic dependency detected");
    _isIniting = true;
    InitImpl(configs, models, services);
    _isIniting = false;
    _isInited = true;
}

void detail::ThrowLazyUnbound() { throw std::logic_error("Lazy service handle has no services registry"); }

}  // namespace tapcast::shell
