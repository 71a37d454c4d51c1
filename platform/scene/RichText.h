#pragma once
// The rich-text tags the game's texts carry, parsed the way the measurer needs them. Kept in
// the text and read here:
//   <sprite name="x"> (also name=x, or an index <sprite=3>)   one sprite character
//   <size=N> <size=N%> <size=+N> <size=-N> ... </size>         glyph size (N% of the base size)
//   <color=#RRGGBB[AA]> <color=name> <#RRGGBB> ... </color>   colour
//   <link=N> or <link="id"> ... </link>                       a link, by its id
//   <nobr> ... </nobr>   no line break inside      <br>   a line break
//   <u> <s> <b> <i> <sup> <sub> and their closing tags         style (sup and sub halve the size)
//   <noparse> ... </noparse>                                  tags inside are text
// Anything else between < and > is plain text, as the renderer shows it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"

namespace tapcast::platform::scene {

struct RichGlyph {
    char32_t character = 0;
    std::size_t sourceIndex = 0;  // byte offset in the text
    float size = 0;               // the size tag in effect (sup and sub not applied)
    bool small = false;           // inside sup or sub: drawn at half size
    bool lineBreak = false;
    int sprite = -1;              // index into RichText::sprites
    int link = -1;                // index into RichText::links
    bool noBreak = false;
    bool underline = false;
    std::optional<Color> color;
};

struct RichLink {
    std::string id;
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct RichText {
    std::vector<RichGlyph> glyphs;
    std::vector<std::string> sprites;
    std::vector<RichLink> links;
};

// The character of a sprite glyph.
inline constexpr char32_t kSpriteCharacter = U'\uFFFC';

// With richText off every character is text.
RichText ParseRichText(std::string_view text, float baseSize, bool richText = true);
// The text without its tags (sprites as kSpriteCharacter), in UTF-8.
std::string StripRichText(std::string_view text);
// Length in UTF-16 code units of a UTF-8 text (invalid bytes count one each).
std::size_t Utf16Length(std::string_view utf8);
std::string EncodeUtf8(char32_t character);

}  // namespace tapcast::platform::scene
