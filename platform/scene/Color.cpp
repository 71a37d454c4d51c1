/*
 * Converts colours between text and floats: hex strings both ways, names one way. Malformed text
 * gives no value rather than a partly filled colour, and letters are matched by ASCII ranges, so
 * the locale has no effect.
 */
#include "platform/scene/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace tapcast::platform::scene {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Clamping first keeps the result within two hex digits. A value of 0.5 becomes 127.5, which
// lround takes up to 128, or 80 in hex.
int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    const std::size_t n = text.size();
    // With only these lengths let through, the digit indexes below stay inside the text.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Alpha starts at 1, so the forms without an alpha part come out opaque.
    std::array<float, 4> channels{0, 0, 0, 1};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(text[i]);
            if (d < 0) return std::nullopt;
            // Times 17 repeats the digit: F gives 15 * 17 = 255, the same as FF, and 8 gives 136,
            // the same as 88.
            value = d * 17;
        } else {
            const int hi = HexDigit(text[2 * i]);
            const int lo = HexDigit(text[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value = hi * 16 + lo;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> Color::FromName(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 10> kNames{{
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 128.0f / 255.0f, 0, 1}},
        {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    }};
    for (const Named& n : kNames) {
        // The sizes must match before std::equal runs, because it reads as many characters of the
        // table name as the input has. Only the input is lowered, so table names have to be
        // lower-case.
        if (n.name.size() != name.size()) continue;
        if (std::equal(name.begin(), name.end(), n.name.begin(), [](char a, char b) { return Lower(a) == b; }))
            return n.color;
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Channel(r), Channel(g), Channel(b), Channel(a));
}

}  // namespace tapcast::platform::scene
