/*
 * Gives typed, checked access to one JSON object. The typed getters go through Member, which
 * refuses missing and null values, then check the JSON type and range before converting. Object
 * and Entry make child readers that point into the same JSON tree and extend the path prefix, so a
 * fault deep inside still reports its full path through Fail. Nothing is copied from the tree when
 * a reader is made, so the parsed document has to stay alive and unmoved while readers are in use.
 */
#include "game/shell/configs/ConfigJsonReader.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tapcast::shell {

ConfigJsonReader::ConfigJsonReader(const nlohmann::json& object, std::string_view file, std::string prefix)
    : _object(object), _file(file), _prefix(std::move(prefix)) {
    if (!_object.is_object()) {
        std::string_view self = _prefix;
        // The prefix ends in a dot so that member names can be appended. Here the object itself is
        // at fault, so "Stages[2]." is reported as "Stages[2]".
        if (!self.empty() && self.back() == '.') self.remove_suffix(1);
        throw std::runtime_error(fmt::format("{}: field \"{}\": an object is expected", _file, self));
    }
}

nlohmann::json ConfigJsonReader::ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions do not derive from std::runtime_error, so they are
        // rethrown as the type used for the other faults, with the file name in front.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
}

void ConfigJsonReader::Fail(std::string_view field, std::string_view what) const {
    throw std::runtime_error(fmt::format("{}: field \"{}{}\": {}", _file, _prefix, field, what));
}

bool ConfigJsonReader::Has(std::string_view name) const {
    const auto it = _object.find(name);
    // An explicit null is treated like an absent member, matching Member.
    return it != _object.end() && !it->is_null();
}

const nlohmann::json& ConfigJsonReader::Member(std::string_view name) const {
    const auto it = _object.find(name);
    if (it == _object.end() || it->is_null()) Fail(name, "missing");
    return *it;
}

int ConfigJsonReader::Int(std::string_view name) const {
    const nlohmann::json& v = Member(name);
    // A number written with a fraction, such as 1.0, is stored as floating point and is refused
    // here.
    if (!v.is_number_integer()) Fail(name, "an integer is expected");
    const auto n = v.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) Fail(name, "out of the integer range");
    return static_cast<int>(n);
}

float ConfigJsonReader::Float(std::string_view name) const { return ToFloat(Member(name), name); }

int ConfigJsonReader::NotNegativeInt(std::string_view name) const {
    const int v = Int(name);
    if (v < 0) Fail(name, "must not be negative");
    return v;
}

float ConfigJsonReader::NotNegativeFloat(std::string_view name) const {
    const float v = Float(name);
    if (v < 0) Fail(name, "must not be negative");
    return v;
}

float ConfigJsonReader::PositiveFloat(std::string_view name) const {
    const float v = Float(name);
    // The test sees the value after narrowing to float, so 1e-60, which becomes 0, is refused too.
    if (!(v > 0)) Fail(name, "must be positive");
    return v;
}

bool ConfigJsonReader::Bool(std::string_view name) const {
    const nlohmann::json& v = Member(name);
    if (!v.is_boolean()) Fail(name, "true or false is expected");
    return v.get<bool>();
}

const std::string& ConfigJsonReader::String(std::string_view name) const {
    const nlohmann::json& v = Member(name);
    if (!v.is_string()) Fail(name, "a string is expected");
    return v.get_ref<const std::string&>();
}

std::string ConfigJsonReader::OptionalString(std::string_view name) const {
    // Only absence is forgiven: a member that is present but not a string still throws.
    return Has(name) ? String(name) : std::string();
}

std::optional<int> ConfigJsonReader::IntOf(const nlohmann::json& value) {
    // Returns nothing instead of throwing, so that Enum can report a bad value through FailEnum
    // with its type name.
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

const std::string* ConfigJsonReader::StringOf(const nlohmann::json& value) {
    return value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
}

void ConfigJsonReader::FailEnum(std::string_view field, std::string_view typeName, const nlohmann::json& value) const {
    Fail(field, fmt::format("not a member of {}: {}", typeName, value.dump()));
}

const nlohmann::json& ConfigJsonReader::Array(std::string_view name) const {
    const nlohmann::json& v = Member(name);
    if (!v.is_array()) Fail(name, "an array is expected");
    return v;
}

std::vector<int> ConfigJsonReader::Ints(std::string_view name) const {
    const nlohmann::json& v = Array(name);
    std::vector<int> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Built before the checks so that a fault names the entry, for example Costs[3], and not
        // just the array.
        const std::string field = fmt::format("{}[{}]", name, i);
        if (!v[i].is_number_integer()) Fail(field, "an integer is expected");
        const auto n = v[i].get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) Fail(field, "out of the integer range");
        out.push_back(static_cast<int>(n));
    }
    return out;
}

std::vector<float> ConfigJsonReader::Floats(std::string_view name) const {
    const nlohmann::json& v = Array(name);
    std::vector<float> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(ToFloat(v[i], fmt::format("{}[{}]", name, i)));
    return out;
}

ConfigJsonReader ConfigJsonReader::Object(std::string_view name) const {
    // The trailing dot lets the child append its member names directly: "Stages[2]." and
    // "EndCount" give "Stages[2].EndCount".
    return ConfigJsonReader(Member(name), _file, fmt::format("{}{}.", _prefix, name));
}

ConfigJsonReader ConfigJsonReader::Entry(std::string_view name, std::size_t index) const {
    const nlohmann::json& list = Array(name);
    // The index is checked first because operator[] on a const JSON array does no bounds check of
    // its own.
    if (index >= list.size()) Fail(fmt::format("{}[{}]", name, index), "missing");
    return ConfigJsonReader(list[index], _file, fmt::format("{}{}[{}].", _prefix, name, index));
}

void ConfigJsonReader::NeedCount(std::string_view name, std::size_t size, std::size_t count, std::string_view why) const {
    // With size 3, count 4 and "one per area" the text reads "3 entries, one per area (4) is
    // expected".
    if (size != count) Fail(name, fmt::format("{} entries, {} ({}) is expected", size, why, count));
}

void ConfigJsonReader::NeedCount(std::string_view name, std::size_t size, int areasCount) const {
    // A negative count is clamped to 0 before the cast, as -1 would otherwise become a huge
    // unsigned number.
    NeedCount(name, size, static_cast<std::size_t>(areasCount < 0 ? 0 : areasCount), "one per area");
}

float ConfigJsonReader::ToFloat(const nlohmann::json& value, std::string_view field) const {
    if (!value.is_number()) Fail(field, "a number is expected");
    const double d = value.get<double>();
    // This has to come before the range test, which NaN would pass because comparisons with it are
    // false.
    if (!std::isfinite(d)) Fail(field, "a finite number is expected");
    // A value past the float range would turn into infinity.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) Fail(field, "out of the float range");
    return static_cast<float>(d);
}

}  // namespace tapcast::shell
