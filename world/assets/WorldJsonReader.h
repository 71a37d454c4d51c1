/*
 * Wraps a JSON value together with the file name and the member path that led to it, so that a
 * wrong value can be reported by its place. Parsers start with a root JsonAt, step down through
 * Member and ForEach, and each step extends the path. The typed readers fetch a member, test its
 * JSON type before converting, and end in Fail, which throws std::runtime_error, when it does not
 * fit.
 */
#pragma once
// Reading of the world's JSON assets with errors that name the file and the member
// ("world/WorldAssets.json: _assetsByArea[1]._sceneStuffs[0].Tier: expected an integer").

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"

namespace tapcast::world::detail {

// A light view: the path and file name are owned, the JSON is only referred to. The document must
// outlive the root and every JsonAt made from it, though a child may outlive its parent view.
class JsonAt {
public:
    JsonAt(const nlohmann::json& json, std::string where, std::string path = {})
        : json_(json), where_(std::move(where)), path_(std::move(path)) {}

    const nlohmann::json& Json() const { return json_; }
    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", where_, path_.empty() ? "(root)" : path_, what));
    }

    bool Has(std::string_view name) const { return json_.is_object() && json_.contains(name); }
    JsonAt Member(std::string_view name) const {
        if (!json_.is_object()) Fail("expected an object");
        auto it = json_.find(name);
        // The temporary exists for its path, so the error names the absent member itself, as in
        // "_items[0].Key: missing", and not its parent.
        if (it == json_.end()) JsonAt(json_, where_, Join(name)).Fail("missing");
        return JsonAt(*it, where_, Join(name));
    }
    // Calls each(JsonAt) for every element of the array member `name`; a missing member is
    // an empty array when `optional`.
    template <class Each>
    void ForEach(std::string_view name, Each&& each, bool optional = false) const {
        // Only absence is forgiven: a member that is present but null still fails as no array.
        // When the value here is not an object, Has is false as well and nothing is visited.
        if (optional && !Has(name)) return;
        const JsonAt array = Member(name);
        if (!array.json_.is_array()) array.Fail("expected an array");
        for (std::size_t i = 0; i < array.json_.size(); ++i)
            each(JsonAt(array.json_[i], where_, fmt::format("{}[{}]", array.path_, i)));
    }

    std::string String(std::string_view name) const {
        const JsonAt m = Member(name);
        if (!m.json_.is_string()) m.Fail("expected a string");
        return m.json_.get<std::string>();
    }
    int32_t Int(std::string_view name) const {
        const JsonAt m = Member(name);
        // A number written as 1.0 is stored as floating point and is refused, even though its
        // value is whole.
        if (!m.json_.is_number_integer()) m.Fail("expected an integer");
        // Read at 64 bits so the range can be tested before narrowing: 3000000000 is reported as
        // out of range and not wrapped to a negative int32_t.
        const auto v = m.json_.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) m.Fail("out of range");
        return static_cast<int32_t>(v);
    }
    float Float(std::string_view name) const {
        const JsonAt m = Member(name);
        // Whole numbers are welcome too, so 2 and 2.0 read alike.
        if (!m.json_.is_number()) m.Fail("expected a number");
        return m.json_.get<float>();
    }
    // [x, y].
    std::pair<float, float> Pair(std::string_view name) const {
        const JsonAt m = Member(name);
        // The size test comes first and guards the two index accesses after it.
        if (!m.json_.is_array() || m.json_.size() != 2 || !m.json_[0].is_number() || !m.json_[1].is_number())
            m.Fail("expected [x, y]");
        return {m.json_[0].get<float>(), m.json_[1].get<float>()};
    }
    bool Bool(std::string_view name) const {
        const JsonAt m = Member(name);
        // No conversion from numbers: 0 and 1 are refused.
        if (!m.json_.is_boolean()) m.Fail("expected true or false");
        return m.json_.get<bool>();
    }
    // A member name ("Cam") or its integer.
    template <plix::ReflectedEnum E>
    E Enum(std::string_view name) const {
        const JsonAt m = Member(name);
        // Both spellings must end in a defined enumerator, so a stray integer cannot slip through
        // the cast.
        E value{};
        if (m.json_.is_string()) {
            if (!plix::EnumTryParse(m.json_.get<std::string>(), value) || !plix::EnumIsDefined(value)) m.Fail("not a member of " + std::string(plix::EnumTypeName<E>()));
            return value;
        }
        if (m.json_.is_number_integer()) {
            value = static_cast<E>(m.json_.get<std::int64_t>());
            if (!plix::EnumIsDefined(value)) m.Fail("not a member of " + std::string(plix::EnumTypeName<E>()));
            return value;
        }
        // No return is needed after this, as Fail is [[noreturn]].
        m.Fail("expected a member name or an integer");
    }

private:
    // At the root, "_items" stays "_items"; below "_items[0]", "Key" becomes "_items[0].Key".
    std::string Join(std::string_view name) const { return path_.empty() ? std::string(name) : path_ + "." + std::string(name); }

    const nlohmann::json& json_;
    std::string where_;
    std::string path_;
};

}  // namespace tapcast::world::detail
