/*
 * Turns the generic init data into the systems' context through a checked dynamic cast, throwing
 * std::logic_error when the object is another type.
 */
#include "game/shell/contexts/IContextForSystems.h"

#include <stdexcept>

namespace tapcast::shell {

IContextForSystems& AsContextForSystems(plix::IPlixSystemsInitData& initData) {
    auto* context = dynamic_cast<IContextForSystems*>(&initData);
    if (context == nullptr) throw std::logic_error("Specified cast is not valid: init data is not an IContextForSystems");
    return *context;
}

}  // namespace tapcast::shell
