#pragma once
// The deterministic measurer of the stand-in's text: fixed metrics instead of font files, so
// sizes are the same on every machine and easy to work out by hand.
//   advance of a character          0.5 x its size (a space too)
//   advance of a sprite             1.0 x its size
//   inside <sup> / <sub>            half the size
//   line height                     1.2 x the larger of the base size and the largest size
//                                   tag on that line
// Tags take no room. Lines break at line breaks and, when wrapping, before the word that
// would pass the width (at a space outside <nobr>; a word longer than a whole line breaks
// between its characters unless it is inside <nobr>). Spaces at the end of a line take no
// width. A line break ending the text starts one more (empty) line.

#include <limits>
#include <vector>

#include "platform/scene/RichText.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

struct TextMetrics {
    static constexpr float kAdvance = 0.5f;
    static constexpr float kSpriteAdvance = 1.0f;
    static constexpr float kSmallScale = 0.5f;
    static constexpr float kLineHeight = 1.2f;
};

struct MeasuredLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;   // without its trailing spaces
    float height = 0;
};

struct TextMeasure {
    std::vector<MeasuredLine> lines;
    std::vector<float> glyphX;        // each glyph's left edge from its line's start
    std::vector<float> glyphAdvance;
    float width = 0;                  // the widest line
    float height = 0;                 // all lines
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

float GlyphAdvance(const RichGlyph& glyph);
TextMeasure MeasureText(const RichText& text, float baseSize, float maxWidth = kUnlimited);

}  // namespace tapcast::platform::scene
