#pragma once
// An enum value kept by its member name, so stored data survives members being renumbered
// and a name that is no longer a member is noticed instead of turning into another member.
//
//   SafeEnum<EDonateId> id(EDonateId::starter_pack);   // stores "starter_pack"
//   auto loaded = SafeEnum<EDonateId>::FromString(text); // parsed on first use
//   if (loaded.IsValid()) Buy(loaded.Val());
//
// Only the name is stored (JSON: a plain string). The parse result is cached in the value
// itself; a copy taken before the first parse parses again. Reading Val of a name that does
// not parse warns on the engine console and gives the zero value. A decimal number is valid
// only when a member has that value: a stored "7" of an enum without 7 is as unknown as a
// removed name, and so is a value built from a number that is no member.
//
// Equality: two valid values are equal when their values are equal ("A" == "1" when A is 1);
// an invalid value equals only another invalid value with the same name. Hashing follows the
// same rule, so SafeEnum works as a key of unordered containers. A default-constructed value
// has an empty name and is invalid, like a field that was never written.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/values/PlixEnum.h"

namespace plix {

namespace detail {

// Out of line so the header need not pull in the console.
void WarnSafeEnumParseFailed(std::string_view backingStr);

}  // namespace detail

template <ReflectedEnum E>
class SafeEnum {
public:
    SafeEnum() = default;

    // Parsed; stores the member's name, or the decimal number when no member has the value
    // (invalid, as it is when read back).
    explicit SafeEnum(E value) { SetVal(value); }

    // As read from storage: unparsed until first use.
    static SafeEnum FromString(std::string backingStr) {
        SafeEnum result;
        result._str = std::move(backingStr);
        return result;
    }

    E Val() const {
        if (IsValid()) return _parsedValue;
        detail::WarnSafeEnumParseFailed(_str);
        return E{};
    }

    void SetVal(E value) {
        _str = EnumToString(value);
        _isParsed = true;
        _isValid = EnumIsDefined(value);
        _parsedValue = _isValid ? value : E{};
    }

    SafeEnum& operator=(E value) {
        SetVal(value);
        return *this;
    }

    bool IsValid() const {
        if (_isParsed) return _isValid;
        return TryParse();
    }

    const std::string& BackingStr() const { return _str; }
    const std::string& ToString() const { return _str; }

    // Parses the name (the standard text parse of the enum, a number only when it is a
    // member's), caches the outcome and returns whether it parsed. The cache is not part of
    // the value, hence const.
    bool TryParse() const {
        _isParsed = true;
        _isValid = EnumTryParseMember(std::string_view(_str), _parsedValue);
        return _isValid;
    }

    operator E() const { return Val(); }  // NOLINT(google-explicit-constructor)

    std::size_t GetHashCode() const {
        if (IsValid()) return std::hash<std::underlying_type_t<E>>{}(static_cast<std::underlying_type_t<E>>(_parsedValue));
        return std::hash<std::string>{}(_str);
    }

    friend bool operator==(const SafeEnum& a, const SafeEnum& b) {
        const bool aValid = a.IsValid();
        if (aValid != b.IsValid()) return false;
        return aValid ? a._parsedValue == b._parsedValue : a._str == b._str;
    }

    // A plain value is always valid, so an invalid SafeEnum never equals one.
    friend bool operator==(const SafeEnum& a, E b) { return a.IsValid() && a._parsedValue == b; }

private:
    std::string _str;
    mutable bool _isParsed = false;
    mutable bool _isValid = false;
    mutable E _parsedValue{};
};

// nlohmann-json: the name only, as a JSON string. Templated on the JSON type so this header
// does not need the JSON library; a non-string value throws the library's type error.
template <class BasicJsonType, class E>
void to_json(BasicJsonType& j, const SafeEnum<E>& value) {
    j = value.BackingStr();
}

template <class BasicJsonType, class E>
void from_json(const BasicJsonType& j, SafeEnum<E>& value) {
    value = SafeEnum<E>::FromString(j.template get<std::string>());
}

}  // namespace plix

template <class E>
struct std::hash<plix::SafeEnum<E>> {
    std::size_t operator()(const plix::SafeEnum<E>& value) const { return value.GetHashCode(); }
};
