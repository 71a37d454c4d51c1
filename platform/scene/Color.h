#pragma once
// An RGBA colour in 0..1 floats. A default Color is transparent black, as the engine's;
// graphics start white.

#include <optional>
#include <string>
#include <string_view>

namespace tapcast::platform::scene {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (case-insensitive hex); none for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    // A few colour names of the rich-text tags ("red", "white", ...); none for others.
    static std::optional<Color> FromName(std::string_view name);
    // "#RRGGBBAA", each channel rounded to 0..255.
    std::string ToHex() const;
};

}  // namespace tapcast::platform::scene
