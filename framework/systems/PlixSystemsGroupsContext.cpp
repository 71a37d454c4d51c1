/*
 * Throws the group id errors outside the class template, which passes the id as text whatever its
 * type.
 */
#include "framework/systems/PlixSystemsGroupsContext.h"

#include <stdexcept>

namespace plix::detail {

void ThrowGroupExists(std::string_view idText) {
    throw std::logic_error(fmt::format("Group with id {} already exists.", idText));
}

void ThrowGroupMissing(std::string_view idText) {
    throw std::logic_error(fmt::format("Group with id {} does not exists.", idText));
}

}  // namespace plix::detail
