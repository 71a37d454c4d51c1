#pragma once
// The colours the renderer draws with while the game has no art: a sprite is a flat shape
// in a colour of its own. A sprite id listed in the palette file (data/scene/sprites.json)
// takes the colour given there; any other id gets a colour worked out from the id's bytes,
// the same on every run and machine; an image without a sprite is white (its tint shows).
//
//   { "background": "#RRGGBB", "bars": "#RRGGBB", "sprites": { "<id>": "#RRGGBB", ... } }

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Color.h"

namespace tapcast::platform::render {

// Lets a map keyed by std::string be searched with a string_view.
struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct RenderPalette {
    // Behind the main camera's view, and beside it (the bars of a tablet's column).
    scene::Color background{0.11f, 0.12f, 0.16f, 1};
    scene::Color bars = scene::Color::Black();
    std::unordered_map<std::string, scene::Color, TransparentStringHash, std::equal_to<>> sprites;

    // A missing file is the default palette; a malformed one too, with one console line
    // naming the file and the field.
    static RenderPalette Load(const std::filesystem::path& file);
    // The palette of the data root (data/scene/sprites.json).
    static RenderPalette LoadDefault();

    scene::Color SpriteColor(std::string_view spriteId) const;
    // The colour of an id not in the palette.
    static scene::Color ColorFromId(std::string_view spriteId);
};

}  // namespace tapcast::platform::render
