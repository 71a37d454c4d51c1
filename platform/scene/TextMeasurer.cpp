/*
 * Breaks a run of glyphs into lines greedily and measures them. Each glyph first gets its advance,
 * then an x on the current line; a line closes at a line break or when a visible glyph would pass
 * maxWidth. The finish lambda reads those x values, so a line's glyphs must be placed before it is
 * called. The totals are the widest line and the sum of the line heights.
 */
#include "platform/scene/TextMeasurer.h"

#include <algorithm>

namespace tapcast::platform::scene {

namespace {

// Room for float sums: ten glyphs of 0.1 fit a width of 1.
constexpr float kFitSlack = 1e-3f;

bool IsBreakSpace(const RichGlyph& g) { return (g.character == U' ' || g.character == U'\t') && !g.noBreak; }
bool IsSpace(const RichGlyph& g) { return g.character == U' ' || g.character == U'\t'; }

}  // namespace

float GlyphAdvance(const RichGlyph& glyph) {
    if (glyph.lineBreak) return 0;
    const float size = glyph.small ? glyph.size * TextMetrics::kSmallScale : glyph.size;
    return size * (glyph.sprite >= 0 ? TextMetrics::kSpriteAdvance : TextMetrics::kAdvance);
}

TextMeasure MeasureText(const RichText& text, float baseSize, float maxWidth) {
    TextMeasure m;
    const auto& glyphs = text.glyphs;
    const int count = static_cast<int>(glyphs.size());
    m.glyphX.assign(glyphs.size(), 0);
    m.glyphAdvance.resize(glyphs.size());
    for (int i = 0; i < count; ++i) m.glyphAdvance[static_cast<std::size_t>(i)] = GlyphAdvance(glyphs[static_cast<std::size_t>(i)]);
    // Empty text yields no lines at all, unlike text ending in a line break, which gets a last
    // empty one.
    if (count == 0) return m;

    const auto finish = [&](int first, int end) {
        MeasuredLine line;
        line.firstGlyph = first;
        line.glyphCount = end - first;
        // Starting from baseSize gives an empty line a height and keeps smaller glyphs from
        // lowering it.
        float size = baseSize;
        float width = 0;
        for (int i = first; i < end; ++i) {
            const RichGlyph& g = glyphs[static_cast<std::size_t>(i)];
            if (!g.lineBreak) size = std::max(size, g.size);
            // The width ends at the last visible glyph, so trailing spaces, no-break ones
            // included, add nothing.
            if (!IsSpace(g) && !g.lineBreak) width = m.glyphX[static_cast<std::size_t>(i)] + m.glyphAdvance[static_cast<std::size_t>(i)];
        }
        line.width = width;
        line.height = size * TextMetrics::kLineHeight;
        m.lines.push_back(line);
    };

    int first = 0;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const RichGlyph& g = glyphs[static_cast<std::size_t>(i)];
        const float advance = m.glyphAdvance[static_cast<std::size_t>(i)];
        if (g.lineBreak) {
            m.glyphX[static_cast<std::size_t>(i)] = x;
            finish(first, i + 1);
            first = i + 1;
            x = 0;
            continue;
        }
        // Spaces may hang past the edge without wrapping. Requiring i > first leaves at least one
        // glyph on each wrapped line, even one wider than maxWidth.
        if (x + advance > maxWidth + kFitSlack && !IsSpace(g) && i > first) {
            // Back to the last space of the line, with something before it.
            int breakAt = -1;
            for (int k = i - 1; k > first; --k) {
                if (IsBreakSpace(glyphs[static_cast<std::size_t>(k)])) {
                    breakAt = k;
                    break;
                }
            }
            if (breakAt > first) {
                finish(first, breakAt + 1);
                first = breakAt + 1;
                x = 0;
                // The glyphs after the space were placed on the old line and must be placed again.
                // With advances of 1 and maxWidth 4, "ab cd" overflows at d: "ab " closes with
                // width 2, c moves to 0 and d follows at 1.
                for (int k = first; k < i; ++k) {
                    m.glyphX[static_cast<std::size_t>(k)] = x;
                    x += m.glyphAdvance[static_cast<std::size_t>(k)];
                }
            } else if (!g.noBreak || !glyphs[static_cast<std::size_t>(i - 1)].noBreak) {
                // With no usable space the word is split before this glyph, unless both neighbours
                // are no-break; such a run stays whole and overflows.
                finish(first, i);
                first = i;
                x = 0;
            }
        }
        m.glyphX[static_cast<std::size_t>(i)] = x;
        x += advance;
    }
    // After a final line break this is the empty line it starts.
    finish(first, count);
    for (const MeasuredLine& line : m.lines) {
        m.width = std::max(m.width, line.width);
        m.height += line.height;
    }
    return m;
}

}  // namespace tapcast::platform::scene
