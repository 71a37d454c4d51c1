#pragma once
// The identity of a screen class. Screens are told apart by their class, one class per
// screen, so the identity is made from the class itself:
//
//   ScreenType::Of<UiAreaScreen>()     // the same value in every translation unit
//   ScreenType{}                       // no screen
//
// The value is the address of a variable that exists once per class (an inline template
// variable), so comparing and hashing cost a pointer; it is stable for the life of the
// process and never stored. The class may be incomplete where Of is used, so a system can
// name a screen it never touches. Name() is the class name without namespaces, for logs
// and errors; it comes from the compiler's spelling of the type.

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

namespace tapcast::shell {

namespace detail {

struct ScreenTypeInfo {
    std::string_view Name;
};

template <class T>
constexpr std::string_view ScreenClassName() {
    // g++: "... [with T = ns::Foo; std::string_view = ...]"; clang: "... [T = ns::Foo]".
    constexpr std::string_view whole = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "T = ";
    constexpr std::size_t start = whole.find(key) + key.size();
    constexpr std::size_t end = whole.find_first_of(";]", start);
    constexpr std::string_view full = whole.substr(start, end - start);
    constexpr std::size_t lastScope = full.rfind("::");
    return lastScope == std::string_view::npos ? full : full.substr(lastScope + 2);
}

template <class T>
inline constexpr ScreenTypeInfo kScreenTypeInfo{ScreenClassName<T>()};

}  // namespace detail

class ScreenType {
public:
    constexpr ScreenType() = default;

    template <class T>
    static constexpr ScreenType Of() {
        static_assert(std::is_class_v<T>, "a screen type is made from a screen class");
        return ScreenType(&detail::kScreenTypeInfo<std::remove_cv_t<T>>);
    }

    constexpr bool IsNull() const { return _info == nullptr; }
    // The class name, "null" for no screen.
    constexpr std::string_view Name() const { return _info == nullptr ? std::string_view("null") : _info->Name; }

    friend constexpr bool operator==(ScreenType, ScreenType) = default;

    std::size_t Hash() const { return std::hash<const void*>{}(_info); }

private:
    explicit constexpr ScreenType(const detail::ScreenTypeInfo* info) : _info(info) {}

    const detail::ScreenTypeInfo* _info = nullptr;
};

}  // namespace tapcast::shell

template <>
struct std::hash<tapcast::shell::ScreenType> {
    std::size_t operator()(tapcast::shell::ScreenType type) const noexcept { return type.Hash(); }
};
