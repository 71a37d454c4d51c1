/*
 * Gives typed, checked access to one JSON object and builds error messages that carry the full
 * path of the field. The typed readers go through Member or Array, so absence and null are handled
 * in one place before the type is looked at. Object and Entry return child readers with a longer
 * prefix, which is how a fault deep in the tree still names its whole path. Readers keep a
 * reference to the JSON and a view of the file name, so both must outlive them.
 */
#include "features/ad-offers-core/Configs/ConfigFieldsReader.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "game/shell/models/ConfigReward.h"

namespace tapcast::features {

ConfigFieldsReader::ConfigFieldsReader(const nlohmann::json& object, std::string_view file, std::string prefix)
    : _object(object), _file(file), _prefix(std::move(prefix)) {
    // The field is left empty because the object itself is at fault; the message then shows the
    // prefix alone.
    if (!_object.is_object()) Fail("", "an object is expected");
}

void ConfigFieldsReader::Fail(std::string_view field, std::string_view what) const {
    // With prefix "Gold[2]." and field "Min", the message names the field as "Gold[2].Min"; the
    // prefix must therefore bring its own trailing dot.
    throw std::runtime_error(fmt::format("{}: field \"{}{}\": {}", _file, _prefix, field, what));
}

bool ConfigFieldsReader::Has(const char* name) const {
    // An explicit null counts as absent, matching Member: when Has returns true, Member will not
    // throw for that name.
    const auto it = _object.find(name);
    return it != _object.end() && !it->is_null();
}

const nlohmann::json& ConfigFieldsReader::Member(const char* name) const {
    const auto it = _object.find(name);
    if (it == _object.end() || it->is_null()) Fail(name, "missing");
    return *it;
}

int ConfigFieldsReader::Int(const char* name) const {
    const nlohmann::json& v = Member(name);
    // The test is on the JSON type, so 3.0 is refused although its value is whole.
    if (!v.is_number_integer()) Fail(name, "an integer is expected");
    const auto n = v.get<std::int64_t>();
    // The value is held in 64 bits until this test, so 3000000000 is reported instead of being
    // changed by the cast.
    if (n < INT32_MIN || n > INT32_MAX) Fail(name, "out of the integer range");
    return static_cast<int>(n);
}

float ConfigFieldsReader::Float(const char* name) const { return ToFloat(Member(name), name); }

bool ConfigFieldsReader::Bool(const char* name) const {
    const nlohmann::json& v = Member(name);
    if (!v.is_boolean()) Fail(name, "true or false is expected");
    return v.get<bool>();
}

const nlohmann::json& ConfigFieldsReader::Array(const char* name) const {
    const nlohmann::json& v = Member(name);
    if (!v.is_array()) Fail(name, "an array is expected");
    return v;
}

std::vector<float> ConfigFieldsReader::Floats(const char* name) const {
    const nlohmann::json& v = Array(name);
    std::vector<float> out;
    out.reserve(v.size());
    // The index goes into the field name, so a bad third element of "Steps" is reported as
    // "Steps[2]".
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(ToFloat(v[i], fmt::format("{}[{}]", name, i)));
    return out;
}

std::vector<int> ConfigFieldsReader::Ints(const char* name) const {
    const nlohmann::json& v = Array(name);
    std::vector<int> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The name is built before the checks because both failures below use it.
        const std::string field = fmt::format("{}[{}]", name, i);
        if (!v[i].is_number_integer()) Fail(field, "an integer is expected");
        const auto n = v[i].get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) Fail(field, "out of the integer range");
        out.push_back(static_cast<int>(n));
    }
    return out;
}

std::shared_ptr<shell::ConfigReward> ConfigFieldsReader::Reward(const char* name) const {
    try {
        return RewardAssets::ReadAsset(Member(name));
    } catch (const std::runtime_error& e) {
        // Adds this reader's file and field to the asset's own message. Exceptions other than
        // std::runtime_error pass through unchanged.
        Fail(name, e.what());
    }
}

ConfigFieldsReader ConfigFieldsReader::Object(const char* name) const {
    // The child's prefix extends this one: reading "Bonus" under "Gold[2]." gives
    // "Gold[2].Bonus.". A member that is not an object is refused by the child's constructor.
    return ConfigFieldsReader(Member(name), _file, fmt::format("{}{}.", _prefix, name));
}

ConfigFieldsReader ConfigFieldsReader::Entry(const char* name, std::size_t index) const {
    const nlohmann::json& list = Array(name);
    // Checked first because indexing a const JSON array past its end is undefined and does not
    // throw.
    if (index >= list.size()) Fail(fmt::format("{}[{}]", name, index), "missing");
    return ConfigFieldsReader(list[index], _file, fmt::format("{}{}[{}].", _prefix, name, index));
}

void ConfigFieldsReader::NeedPerArea(const char* name, std::size_t size, int areasCount) const {
    // The cast avoids a signed comparison; a negative areasCount becomes a huge number and so
    // fails to match any real list.
    if (size != static_cast<std::size_t>(areasCount))
        Fail(name, fmt::format("{} entries, one per area ({}) is expected", size, areasCount));
}

// The field is passed as text and not looked up, so single members and array elements share this
// check, each under its own name. Integers are accepted: 5 reads as 5.0.
float ConfigFieldsReader::ToFloat(const nlohmann::json& v, std::string_view field) const {
    if (!v.is_number()) Fail(field, "a number is expected");
    const double d = v.get<double>();
    if (!std::isfinite(d)) Fail(field, "a finite number is expected");
    return static_cast<float>(d);
}

}  // namespace tapcast::features
