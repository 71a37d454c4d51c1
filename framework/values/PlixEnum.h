#pragma once
// Names of enum members at run time. C++ has no reflection, so an enum that must be
// stored, logged or parsed by member name is declared through PLIX_ENUM:
//
//   PLIX_ENUM(ELogType, int32_t, Verbose = 0, Info = 1, Warning = 2, Error = 3)
//
// which declares `enum class ELogType : int32_t { ... }` and, beside it, the member table
// that EnumToString / EnumTryParse / EnumEntries read. The table is built once, on first use.
// For an enum declared elsewhere, PLIX_ENUM_NAMES(Type, Member, ...) adds the table alone.
// Both must stand at namespace scope (the table is found by argument-dependent lookup).

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plix {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumInfo {
    std::string_view typeName;
    std::vector<EnumEntry<E>> entries;  // declaration order
};

namespace detail {

// Absorbs "Member = value" inside the member table: the cast picks the member, the
// assignment is ignored (the member already carries its value).
template <class E>
struct EnumCapture {
    E value;
    constexpr EnumCapture(E v) : value(v) {}  // NOLINT(google-explicit-constructor)
    template <class X>
    constexpr EnumCapture& operator=(X) { return *this; }
};

inline std::string_view TrimBlanks(std::string_view s) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

template <class E>
EnumInfo<E> MakeEnumInfo(std::string_view typeName, std::string_view declaration,
                         const std::vector<EnumCapture<E>>& values) {
    EnumInfo<E> info{typeName, {}};
    info.entries.reserve(values.size());
    std::size_t i = 0;
    while (!declaration.empty() && i < values.size()) {
        const auto comma = declaration.find(',');
        std::string_view item = declaration.substr(0, comma);
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        const auto eq = item.find('=');
        if (eq != std::string_view::npos) item = item.substr(0, eq);
        item = TrimBlanks(item);
        if (item.empty()) continue;
        info.entries.push_back({values[i].value, item});
        ++i;
    }
    return info;
}

}  // namespace detail

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E* p) {
    { PlixEnumInfoOf(p) } -> std::same_as<const EnumInfo<E>&>;
};

template <ReflectedEnum E>
const EnumInfo<E>& EnumInfoOf() {
    return PlixEnumInfoOf(static_cast<E*>(nullptr));
}

template <ReflectedEnum E>
const std::vector<EnumEntry<E>>& EnumEntries() {
    return EnumInfoOf<E>().entries;
}

template <ReflectedEnum E>
std::string_view EnumTypeName() {
    return EnumInfoOf<E>().typeName;
}

// The member's name, or nothing when no member has that value.
template <ReflectedEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return e.name;
    return std::nullopt;
}

// The member's name; the decimal number when no member has that value.
template <ReflectedEnum E>
std::string EnumToString(E value) {
    if (auto name = EnumName(value)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <ReflectedEnum E>
bool EnumIsDefined(E value) {
    return EnumName(value).has_value();
}

// The standard text parse of an enum: a member name matched case-sensitively, several names
// joined by commas combined bitwise, or a decimal number; surrounding blanks are ignored.
// On failure `out` is the zero value and the result is false.
template <ReflectedEnum E>
bool EnumTryParse(std::string_view text, E& out) {
    using U = std::underlying_type_t<E>;
    out = static_cast<E>(0);
    text = detail::TrimBlanks(text);
    if (text.empty()) return false;

    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        if (first == '+') {
            text.remove_prefix(1);
            if (!text.empty() && text.front() == '-') return false;  // one sign only
        }
        U number{};
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec != std::errc{} || ptr != text.data() + text.size()) return false;
        out = static_cast<E>(number);
        return true;
    }

    U combined{};
    while (true) {
        const auto comma = text.find(',');
        const std::string_view name = detail::TrimBlanks(text.substr(0, comma));
        bool found = false;
        for (const auto& e : EnumEntries<E>()) {
            if (e.name == name) {
                combined = static_cast<U>(combined | static_cast<U>(e.value));
                found = true;
                break;
            }
        }
        if (!found) return false;
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
    }
    out = static_cast<E>(combined);
    return true;
}

// The standard text parse, where a decimal number counts only when a member has that value
// (names joined by commas still combine).
template <ReflectedEnum E>
bool EnumTryParseMember(std::string_view text, E& out) {
    if (!EnumTryParse(text, out)) return false;
    const std::string_view trimmed = detail::TrimBlanks(text);
    const char first = trimmed.front();
    const bool isNumber = (first >= '0' && first <= '9') || first == '-' || first == '+';
    if (!isNumber || EnumIsDefined(out)) return true;
    out = static_cast<E>(0);
    return false;
}

template <ReflectedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    E value{};
    if (EnumTryParse(text, value)) return value;
    return std::nullopt;
}

}  // namespace plix

// ---- declaration macros -----------------------------------------------------------------

#define PLIX_DETAIL_PARENS ()
#define PLIX_DETAIL_EXPAND(...) PLIX_DETAIL_EXPAND4(PLIX_DETAIL_EXPAND4(PLIX_DETAIL_EXPAND4(PLIX_DETAIL_EXPAND4(__VA_ARGS__))))
#define PLIX_DETAIL_EXPAND4(...) PLIX_DETAIL_EXPAND3(PLIX_DETAIL_EXPAND3(PLIX_DETAIL_EXPAND3(PLIX_DETAIL_EXPAND3(__VA_ARGS__))))
#define PLIX_DETAIL_EXPAND3(...) PLIX_DETAIL_EXPAND2(PLIX_DETAIL_EXPAND2(PLIX_DETAIL_EXPAND2(PLIX_DETAIL_EXPAND2(__VA_ARGS__))))
#define PLIX_DETAIL_EXPAND2(...) PLIX_DETAIL_EXPAND1(PLIX_DETAIL_EXPAND1(PLIX_DETAIL_EXPAND1(PLIX_DETAIL_EXPAND1(__VA_ARGS__))))
#define PLIX_DETAIL_EXPAND1(...) __VA_ARGS__

#define PLIX_DETAIL_FOR_EACH(macro, T, ...) __VA_OPT__(PLIX_DETAIL_EXPAND(PLIX_DETAIL_FOR_EACH_HELPER(macro, T, __VA_ARGS__)))
#define PLIX_DETAIL_FOR_EACH_HELPER(macro, T, a1, ...) \
    macro(T, a1) __VA_OPT__(, PLIX_DETAIL_FOR_EACH_AGAIN PLIX_DETAIL_PARENS(macro, T, __VA_ARGS__))
#define PLIX_DETAIL_FOR_EACH_AGAIN() PLIX_DETAIL_FOR_EACH_HELPER

#define PLIX_DETAIL_CAPTURE(T, member) (::plix::detail::EnumCapture<T>)member

#define PLIX_ENUM_NAMES(Name, ...)                                                                 \
    [[maybe_unused]] inline const ::plix::EnumInfo<Name>& PlixEnumInfoOf(Name*) {                  \
        static const ::plix::EnumInfo<Name> info = ::plix::detail::MakeEnumInfo<Name>(             \
            #Name, #__VA_ARGS__, [] {                                                              \
                using enum Name;                                                                   \
                return std::vector<::plix::detail::EnumCapture<Name>>{                             \
                    PLIX_DETAIL_FOR_EACH(PLIX_DETAIL_CAPTURE, Name, __VA_ARGS__)};                 \
            }());                                                                                  \
        return info;                                                                               \
    }

#define PLIX_ENUM(Name, Underlying, ...)      \
    enum class Name : Underlying { __VA_ARGS__ }; \
    PLIX_ENUM_NAMES(Name, __VA_ARGS__)
