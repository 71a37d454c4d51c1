/*
 * Reads typed fields from one JSON object and throws at the first that is missing, of the wrong
 * type or out of range. The typed getters go through Member for presence, check the type, and only
 * then convert. Every refusal ends in Fail, so the messages share one form.
 */
#include "features/money/Configs/ConfigJsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tapcast::features {

ConfigJsonReader::ConfigJsonReader(const nlohmann::json& object, std::string_view file, std::string prefix)
    : _object(object), _file(file), _prefix(std::move(prefix)) {
    if (!_object.is_object()) Fail("", "an object is expected");
}

// The prefix is put straight before the field, so it must bring its own separator: with prefix
// "Areas[2]." and field "Lvl" the message names "Areas[2].Lvl".
void ConfigJsonReader::Fail(std::string_view field, std::string_view what) const {
    throw std::runtime_error(fmt::format("{}: field \"{}{}\": {}", _file, _prefix, field, what));
}

const nlohmann::json& ConfigJsonReader::Member(const char* name) const {
    const auto it = _object.find(name);
    // An explicit null counts as a missing field.
    if (it == _object.end() || it->is_null()) Fail(name, "missing");
    return *it;
}

int ConfigJsonReader::Int(const char* name) const {
    const nlohmann::json& v = Member(name);
    // A number written with a fraction part, even 5.0, is not an integer here.
    if (!v.is_number_integer()) Fail(name, "an integer is expected");
    // Read in 64 bits first, so that 3000000000 is refused below instead of being cut down to some
    // other int.
    const auto n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) Fail(name, "out of the integer range");
    return static_cast<int>(n);
}

float ConfigJsonReader::Float(const char* name) const { return ToFloat(Member(name), name); }

bool ConfigJsonReader::Bool(const char* name) const {
    const nlohmann::json& v = Member(name);
    if (!v.is_boolean()) Fail(name, "true or false is expected");
    return v.get<bool>();
}

const nlohmann::json& ConfigJsonReader::Array(const char* name) const {
    const nlohmann::json& v = Member(name);
    if (!v.is_array()) Fail(name, "an array is expected");
    return v;
}

std::vector<float> ConfigJsonReader::Floats(const char* name) const {
    const nlohmann::json& v = Array(name);
    std::vector<float> out;
    out.reserve(v.size());
    // The index goes into the field name, so a bad third entry is reported as name[2].
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(ToFloat(v[i], fmt::format("{}[{}]", name, i)));
    return out;
}

std::vector<int> ConfigJsonReader::Ints(const char* name) const {
    const nlohmann::json& v = Array(name);
    std::vector<int> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string field = fmt::format("{}[{}]", name, i);
        if (!v[i].is_number_integer()) Fail(field, "an integer is expected");
        const auto n = v[i].get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) Fail(field, "out of the integer range");
        out.push_back(static_cast<int>(n));
    }
    return out;
}

void ConfigJsonReader::NeedCount(const char* name, std::size_t size, int count) const {
    // The sizes must match exactly: both a short and a long array fail.
    if (size != static_cast<std::size_t>(count))
        Fail(name, fmt::format("{} entries, one per area ({}) is expected", size, count));
}

float ConfigJsonReader::ToFloat(const nlohmann::json& v, std::string_view field) const {
    if (!v.is_number()) Fail(field, "a number is expected");
    const double d = v.get<double>();
    // JSON text has no NaN or infinity, but a value built in code can hold them.
    if (!std::isfinite(d)) Fail(field, "a finite number is expected");
    // A value past the float range would turn into infinity.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) Fail(field, "out of the float range");
    return static_cast<float>(d);
}

}  // namespace tapcast::features
