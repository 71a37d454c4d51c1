/*
 * Loads the renderer's colours from a JSON file and answers which colour a sprite id is drawn in.
 * Load starts from the built-in defaults and overwrites them field by field, and a bad field
 * throws the partial result away. SpriteColor looks in the loaded map first and otherwise derives
 * a colour from a hash of the id.
 */
#include "platform/render/RenderPalette.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/assets/DataRoot.h"
#include "platform/console/Console.h"

namespace tapcast::platform::render {

using scene::Color;

namespace {

// HSV with h in 0..360.
Color FromHsv(float h, float s, float v) {
    // c is the spread between the strongest and weakest channel, x the middle channel and m the
    // amount added to all three. Example: h 210, s 0.5, v 0.8 gives c 0.4, x 0.2, m 0.4, so the
    // colour is (0.4, 0.6, 0.8).
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) { r = c; g = x; }
    else if (h < 120) { r = x; g = c; }
    else if (h < 180) { g = c; b = x; }
    else if (h < 240) { g = x; b = c; }
    else if (h < 300) { r = x; b = c; }
    else { r = c; b = x; }
    return {r + m, g + m, b + m, 1};
}

std::optional<Color> ReadColor(const nlohmann::json& value) {
    // Checked first because get<std::string>() throws on any other JSON type.
    if (!value.is_string()) return std::nullopt;
    return Color::FromHex(value.get<std::string>());
}

}  // namespace

Color RenderPalette::ColorFromId(std::string_view spriteId) {
    if (spriteId.empty()) return Color::White();
    // FNV-1a: stable across runs, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : spriteId) {
        // The cast keeps a byte above 127 from being sign-extended, which would make the hash
        // depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Different bits feed the three parts, with saturation in 0.35..0.64 and value in 0.6..0.89.
    // Example: a hash of 1000000 gives hue 280, saturation 0.38 and value 0.67.
    const float hue = static_cast<float>(hash % 360u);
    const float saturation = 0.35f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    const float value = 0.6f + static_cast<float>((hash >> 17) % 30u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

Color RenderPalette::SpriteColor(std::string_view spriteId) const {
    if (const auto it = sprites.find(spriteId); it != sprites.end()) return it->second;
    return ColorFromId(spriteId);
}

RenderPalette RenderPalette::Load(const std::filesystem::path& file) {
    RenderPalette palette;
    std::ifstream in(file);
    if (!in) return palette;
    const auto refuse = [&](const std::string& field) {
        Console::LogError(file.string() + ": " + field + " (the default palette is drawn)");
        // Returns a fresh palette, not `palette`, so colours read before the bad field are not
        // kept.
        return RenderPalette{};
    };
    // The false turns exceptions off: a syntax error gives a discarded value, tested on the next
    // line.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return refuse("not a JSON object");
    for (const auto* field : {"background", "bars"}) {
        if (!json.contains(field)) continue;
        const std::optional<Color> color = ReadColor(json[field]);
        if (!color) return refuse(std::string(field) + " is not a #RRGGBB colour");
        (std::string_view(field) == "background" ? palette.background : palette.bars) = *color;
    }
    if (json.contains("sprites")) {
        const nlohmann::json& sprites = json["sprites"];
        if (!sprites.is_object()) return refuse("sprites is not an object");
        for (const auto& [id, value] : sprites.items()) {
            const std::optional<Color> color = ReadColor(value);
            if (!color) return refuse("sprites." + id + " is not a #RRGGBB colour");
            palette.sprites.emplace(id, *color);
        }
    }
    return palette;
}

RenderPalette RenderPalette::LoadDefault() { return Load(DefaultDataRoot() / "scene" / "sprites.json"); }

}  // namespace tapcast::platform::render
