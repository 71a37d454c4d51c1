#pragma once
// JSON helpers shared by the value wrappers. Templated on the JSON type so the wrappers'
// headers need not include the JSON library.

namespace plix::detail {

// Reads member `name` into `out` when it is present and not null; otherwise leaves `out`.
template <class BasicJsonType, class T>
void ReadMemberIfPresent(const BasicJsonType& j, const char* name, T& out) {
    if (const auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace plix::detail
