/*
 * Numbers property names in one process-wide table and reads typed values out of a material by
 * those numbers. The name overloads go through PropertyToId, so even a read or a HasProperty by
 * name gives an unseen name an id.
 */
#include "platform/scene/Material.h"

#include <unordered_map>
#include <vector>

namespace tapcast::platform::scene {

namespace {

struct Names {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

Names& PropertyNames() {
    static Names names;
    return names;
}

template <class T>
T Read(const std::map<int, std::variant<float, Vector4, Color, std::string>>& values, int id) {
    const auto it = values.find(id);
    if (it == values.end()) return T{};
    // A value stored as another type gives null here, so a colour read as a float yields 0 and
    // nothing is thrown.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : T{};
}

}  // namespace

int Material::PropertyToId(std::string_view name) {
    Names& n = PropertyNames();
    const auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    // Ids are one above the position in names: the first name gets 1 and sits at index 0.
    const int id = static_cast<int>(n.names.size()) + 1;
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

std::string Material::PropertyName(int id) {
    const Names& n = PropertyNames();
    if (id < 1 || id > static_cast<int>(n.names.size())) return {};
    return n.names[static_cast<std::size_t>(id - 1)];
}

float Material::GetFloat(int id) const { return Read<float>(values_, id); }
Vector4 Material::GetVector(int id) const { return Read<Vector4>(values_, id); }
Color Material::GetColor(int id) const { return Read<Color>(values_, id); }
std::string Material::GetTexture(int id) const { return Read<std::string>(values_, id); }

}  // namespace tapcast::platform::scene
