/*
 * Checks a value's JSON type before converting it, so reading stops at the first bad member and
 * reports its path. The path is built on the way down with Member and Index and handed to each
 * reader. The readers keep no state, and the larger ones are made of the smaller, so a bad element
 * of a vector is reported with its own index. No defaults are filled in here: an optional member
 * has to be tested for before a reader is given it.
 */
#pragma once
// Readers of template JSON values. Each names the member it reads ("children[2].rect.pivot")
// in the std::runtime_error it throws: "<member>: <what>".

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/Color.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::template_json {

using nlohmann::json;

[[noreturn]] inline void Fail(const std::string& where, std::string_view what) {
    throw std::runtime_error(where + ": " + std::string(what));
}

// An empty path stands for the root, so the first name gets no leading dot: "" and "rect" give
// "rect", and adding "pivot" gives "rect.pivot".
inline std::string Member(const std::string& where, std::string_view name) {
    return where.empty() ? std::string(name) : where + "." + std::string(name);
}

inline std::string Index(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

inline float ReadFloat(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "a number is expected");
    return value.get<float>();
}

inline int ReadInt(const json& value, const std::string& where) {
    // The test goes by how the number was written, not by its value: 3 passes, while 3.0 is held
    // as a floating-point number and fails.
    if (!value.is_number_integer()) Fail(where, "a whole number is expected");
    return value.get<int>();
}

inline bool ReadBool(const json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where, "true or false is expected");
    return value.get<bool>();
}

template <std::size_t N>
std::array<float, N> ReadFloats(const json& value, const std::string& where) {
    // The exact length is settled first, because indexing a const array past its end is not
    // checked.
    if (!value.is_array() || value.size() != N) Fail(where, "an array of " + std::to_string(N) + " numbers is expected");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = ReadFloat(value[i], Index(where, i));
    return out;
}

inline scene::Vector2 ReadVector2(const json& value, const std::string& where) {
    const auto v = ReadFloats<2>(value, where);
    return {v[0], v[1]};
}

inline scene::Vector3 ReadVector3(const json& value, const std::string& where) {
    const auto v = ReadFloats<3>(value, where);
    return {v[0], v[1], v[2]};
}

inline std::string ReadString(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "a string is expected");
    return value.get<std::string>();
}

inline std::string ReadName(const json& value, const std::string& where) {
    std::string name = ReadString(value, where);
    if (name.empty()) Fail(where, "a name is expected");
    return name;
}

inline scene::Color ReadColor(const json& value, const std::string& where) {
    const auto color = scene::Color::FromHex(ReadString(value, where));
    if (!color) Fail(where, "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is expected");
    return *color;
}

inline const json& RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where.empty() ? "template" : where, "an object is expected");
    return value;
}

inline const json& RequireArray(const json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, "an array is expected");
    return value;
}

// The member `name` of an object, or a "missing" failure.
inline const json& Required(const json& object, const std::string& where, const char* name) {
    // A value that is not an object contains nothing, so it ends here as well. A member set to
    // null counts as present and is left for its reader to reject.
    if (!object.contains(name)) Fail(Member(where, name), "missing");
    return object.at(name);
}

}  // namespace tapcast::platform::template_json
