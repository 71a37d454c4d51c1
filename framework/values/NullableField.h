#pragma once
// An optional value with an explicit stored flag. Reading it without a value is a misuse and
// throws std::logic_error("_hasValue is false"). Setting a value also sets the flag, so a
// value written from code can be read back; a loaded field keeps the flag it was stored with.
//
// JSON: {"_hasValue": bool, "_value": value}; "_hasValue" is required, "_value" is read when
// present and not null.

#include <stdexcept>
#include <utility>

#include "framework/values/ValueJson.h"

namespace plix {

template <class T>
class NullableField {
public:
    NullableField() = default;
    explicit NullableField(T value) : _hasValue(true), _value(std::move(value)) {}

    bool HasValue() const { return _hasValue; }

    const T& Value() const {
        if (!_hasValue) throw std::logic_error("_hasValue is false");
        return _value;
    }

    void SetValue(T value) {
        _value = std::move(value);
        _hasValue = true;
    }

    friend bool operator==(const NullableField&, const NullableField&) = default;

    template <class BasicJsonType>
    friend void to_json(BasicJsonType& j, const NullableField& field) {
        j = BasicJsonType::object();
        j["_hasValue"] = field._hasValue;
        j["_value"] = field._value;
    }

    template <class BasicJsonType>
    friend void from_json(const BasicJsonType& j, NullableField& field) {
        NullableField read;
        j.at("_hasValue").get_to(read._hasValue);
        detail::ReadMemberIfPresent(j, "_value", read._value);
        field = std::move(read);
    }

private:
    bool _hasValue = false;
    T _value{};
};

}  // namespace plix
