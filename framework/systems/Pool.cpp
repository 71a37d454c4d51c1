/*
 * Throws when a pool field is read while its pointer is null.
 */
#include "framework/systems/Pool.h"

#include <stdexcept>

namespace plix::detail {

void ThrowPoolNotInjected() {
    throw std::logic_error("Pool field is used before injection");
}

}  // namespace plix::detail
