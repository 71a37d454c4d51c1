#pragma once
// Reads the members of one JSON object of a config file. Every fault throws
// std::runtime_error naming the file and the field path ("file: field \"Stages[2].EndCount\":
// what"), so a bad asset stops start-up with one clear line.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

class ConfigJsonReader {
public:
    // Throws when `object` is not a JSON object. `object` and `file` must outlive the reader.
    ConfigJsonReader(const nlohmann::json& object, std::string_view file, std::string prefix = {});

    // The JSON of a whole file; throws "<file>: cannot be read" or "<file>: <parse error>".
    static nlohmann::json ParseFile(const std::filesystem::path& file);

    [[noreturn]] void Fail(std::string_view field, std::string_view what) const;

    // The member; throws when it is missing or null.
    const nlohmann::json& Member(std::string_view name) const;
    bool Has(std::string_view name) const;

    int Int(std::string_view name) const;
    // Finite numbers only.
    float Float(std::string_view name) const;
    // The same, refused below 0 ("must not be negative") or at 0 and below ("must be positive").
    int NotNegativeInt(std::string_view name) const;
    float NotNegativeFloat(std::string_view name) const;
    float PositiveFloat(std::string_view name) const;
    bool Bool(std::string_view name) const;
    const std::string& String(std::string_view name) const;
    // "" when the member is missing or null.
    std::string OptionalString(std::string_view name) const;
    // One member of E by its name, or its number as the saves write it.
    template <class E>
    E Enum(std::string_view name) const;
    const nlohmann::json& Array(std::string_view name) const;
    std::vector<float> Floats(std::string_view name) const;
    std::vector<int> Ints(std::string_view name) const;

    // A reader of the object member `name`, or of entry `index` of the array member `name`;
    // its faults carry the full path. An entry past the end is "missing".
    ConfigJsonReader Object(std::string_view name) const;
    ConfigJsonReader Entry(std::string_view name, std::size_t index) const;

    // Throws unless the array member `name` has `count` entries (`why` says whose count).
    void NeedCount(std::string_view name, std::size_t size, std::size_t count, std::string_view why) const;
    // The same for a per-area array: one entry per area.
    void NeedCount(std::string_view name, std::size_t size, int areasCount) const;

    const nlohmann::json& Json() const { return _object; }
    std::string_view File() const { return _file; }
    // The path of a member of this object, for messages.
    std::string Path(std::string_view field) const { return _prefix + std::string(field); }
    const std::string& Prefix() const { return _prefix; }

private:
    // The value of an integer member within the 32-bit range, if it is one.
    static std::optional<int> IntOf(const nlohmann::json& value);
    static const std::string* StringOf(const nlohmann::json& value);
    [[noreturn]] void FailEnum(std::string_view field, std::string_view typeName, const nlohmann::json& value) const;
    float ToFloat(const nlohmann::json& value, std::string_view field) const;

    const nlohmann::json& _object;
    std::string_view _file;
    std::string _prefix;
};

template <class E>
E ConfigJsonReader::Enum(std::string_view name) const {
    const nlohmann::json& value = Member(name);
    std::optional<E> parsed;
    if (const std::string* text = StringOf(value)) {
        // Exactly one member: the general parse would also take "A, B" as a bit mask.
        for (const auto& entry : plix::EnumEntries<E>())
            if (entry.name == *text) parsed = entry.value;
    } else if (const std::optional<int> number = IntOf(value)) {
        parsed = static_cast<E>(*number);
    }
    if (!parsed || !plix::EnumIsDefined(*parsed)) FailEnum(name, plix::EnumTypeName<E>(), value);
    return *parsed;
}

}  // namespace tapcast::shell
