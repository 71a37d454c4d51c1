/*
 * Turns UTF-8 text into a flat list of glyphs, each carrying the style in force where it stands.
 * ParseRichText walks the text and offers what follows each '<' to ParseState::Apply, which either
 * changes the state and consumes the tag or refuses it, leaving the '<' to be added as an ordinary
 * character. Sizes and colours are stacks, nestable styles are counters, and Add copies their
 * current values into each glyph. Stripping reuses the same parse and encodes the glyphs back to
 * UTF-8.
 */
#include "platform/scene/RichText.h"

#include <charconv>

namespace tapcast::platform::scene {

namespace {

// One code point from `text` at `i`; invalid bytes stand for themselves.
char32_t DecodeAt(std::string_view text, std::size_t& i) {
    // Unsigned, so that bytes from 0x80 up compare and mask as positive numbers. Every path below
    // advances i by at least one, which the callers' loops rely on to end.
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return b0;
    }
    // The sequence would run past the end: only the lead byte is consumed, and the bytes after it
    // are decoded on their own.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return b0;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Changes ASCII letters only, so it ignores the locale and leaves multi-byte characters intact.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from being taken as both the opening and the closing
    // one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseFloat(std::string_view v) {
    float value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole text must be a number: "12x" and an empty value both fail. from_chars also refuses
    // a leading '+', which is why ParseSize strips it.
    if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
    return value;
}

// With base 40 and current 30: "50%" gives 20, "1.5em" gives 60, "+4" gives 34, "-4" gives 26 and
// "24px" gives 24. Percent and em refer to the base, signed values to the size in force.
std::optional<float> ParseSize(std::string_view v, float base, float current) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    if (v.back() == '%') {
        const auto p = ParseFloat(v.substr(0, v.size() - 1));
        if (!p) return std::nullopt;
        return base * *p / 100.0f;
    }
    if (v.size() > 2 && (v.substr(v.size() - 2) == "px")) v.remove_suffix(2);
    if (v.size() > 2 && (v.substr(v.size() - 2) == "em")) {
        const auto p = ParseFloat(v.substr(0, v.size() - 2));
        if (!p) return std::nullopt;
        return base * *p;
    }
    if (v.front() == '+' || v.front() == '-') {
        const auto p = ParseFloat(v.front() == '+' ? v.substr(1) : v);
        if (!p) return std::nullopt;
        return current + *p;
    }
    return ParseFloat(v);
}

std::optional<Color> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') return Color::FromHex(v);
    return Color::FromName(v);
}

// The value of attribute `key` among the space-separated key=value tokens of a tag
// ("sprite name="x" index=2"); quoted values may hold spaces.
std::optional<std::string_view> Attribute(std::string_view contents, std::string_view key) {
    // The key must be passed in lower case, since only the tag's side is lowered. The result is a
    // view into contents and lives no longer than that text.
    std::size_t at = 0;
    while (at < contents.size()) {
        while (at < contents.size() && contents[at] == ' ') ++at;
        std::size_t end = at;
        std::size_t eq = std::string_view::npos;
        while (end < contents.size() && contents[end] != ' ') {
            if (contents[end] == '=' && eq == std::string_view::npos) {
                eq = end;
                if (end + 1 < contents.size() && (contents[end + 1] == '"' || contents[end + 1] == '\'')) {
                    const std::size_t close = contents.find(contents[end + 1], end + 2);
                    if (close == std::string_view::npos) return std::nullopt;
                    // Jumps to the closing quote, so that spaces inside the quotes do not end the
                    // token.
                    end = close;
                }
            }
            ++end;
        }
        if (eq != std::string_view::npos && Lower(contents.substr(at, eq - at)) == key)
            return Unquote(contents.substr(eq + 1, end - eq - 1));
        // A token without '=', such as the tag's own name, is passed over here.
        at = end;
    }
    return std::nullopt;
}

// The style in force while parsing. base has no default and must be set before use. link is a
// single index, so links do not nest: a new one replaces the open one, and any closing tag ends
// it.
struct ParseState {
    RichText out;
    float base;
    std::vector<float> sizes;
    std::vector<Color> colors;
    int link = -1;
    int noBreak = 0;
    int underline = 0;
    int small = 0;
    bool noParse = false;

    float Size() const { return sizes.empty() ? base : sizes.back(); }

    void Add(char32_t c, std::size_t source) {
        RichGlyph g;
        g.character = c;
        g.sourceIndex = source;
        g.size = Size();
        g.small = small > 0;
        g.lineBreak = c == U'\n';
        g.link = link;
        g.noBreak = noBreak > 0;
        g.underline = underline > 0;
        if (!colors.empty()) g.color = colors.back();
        out.glyphs.push_back(g);
        // A link covers consecutive glyphs from firstGlyph on, so a count is enough; sprites and
        // line breaks are counted too.
        if (link >= 0) ++out.links[static_cast<std::size_t>(link)].glyphCount;
    }

    // True when the tag was one of ours and applied.
    bool Apply(std::string_view tag, std::size_t source) {
        // Inside noparse only its own closing tag is recognised; everything else is refused and so
        // becomes text.
        if (noParse) {
            if (Lower(tag) != "/noparse") return false;
            noParse = false;
            return true;
        }
        if (tag.empty()) return false;
        const bool closing = tag.front() == '/';
        std::string_view body = closing ? tag.substr(1) : tag;
        // The name ends at the first '=' or space. In "size=20" the value is "20"; in "sprite
        // name=x" a space comes first, so the value is empty and the attributes are read from the
        // body.
        const std::size_t split = body.find_first_of("= ");
        const std::string name = Lower(body.substr(0, split));
        const std::string_view value = split == std::string_view::npos || body[split] != '=' ? std::string_view{} : body.substr(split + 1);
        if (closing) {
            if (name == "size" && !sizes.empty()) {
                sizes.pop_back();
            } else if (name == "color" && !colors.empty()) {
                colors.pop_back();
            } else if (name == "link") {
                link = -1;
            } else if (name == "nobr") {
                noBreak = noBreak > 0 ? noBreak - 1 : 0;
            } else if (name == "u") {
                underline = underline > 0 ? underline - 1 : 0;
            } else if (name == "sup" || name == "sub") {
                // Closing size, color or a plain style tag with nothing open is still consumed, so
                // it does not show. Other closing names, such as "/br", are refused and appear as
                // text.
                small = small > 0 ? small - 1 : 0;
            } else if (name != "b" && name != "i" && name != "s" && name != "size" && name != "color") {
                return false;
            }
            return true;
        }
        if (!body.empty() && body.front() == '#') {
            const auto c = Color::FromHex(body);
            if (!c) return false;
            // Shares the stack with the color tag, so a closing color tag ends this form too.
            colors.push_back(*c);
            return true;
        }
        if (name == "sprite") {
            std::string spriteName;
            if (const auto n = Attribute(body, "name")) {
                spriteName = std::string(*n);
            } else if (!value.empty()) {
                const std::string_view first = value.substr(0, value.find(' '));
                // The '#' marks an index: "sprite=3" is stored as "#3", apart from sprites given
                // by name.
                spriteName = "#" + std::string(Unquote(first));
            } else {
                return false;
            }
            Add(kSpriteCharacter, source);
            // The index is read before the name is pushed, so it is that of the new entry.
            out.glyphs.back().sprite = static_cast<int>(out.sprites.size());
            out.sprites.push_back(std::move(spriteName));
            return true;
        }
        if (name == "size") {
            // Relative sizes build on the enclosing one: with base 20, "+4" inside "+4" gives 28.
            const auto size = ParseSize(value, base, Size());
            if (!size) return false;
            sizes.push_back(*size);
            return true;
        }
        if (name == "color") {
            const auto c = ParseColor(value);
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        if (name == "link") {
            link = static_cast<int>(out.links.size());
            // firstGlyph is the index the next glyph will get; a link closed at once keeps a count
            // of 0.
            out.links.push_back({std::string(Unquote(value)), static_cast<int>(out.glyphs.size()), 0});
            return true;
        }
        if (name == "br") {
            Add(U'\n', source);
            return true;
        }
        // The tags below take no value, so "b=1" is refused and shown as text.
        if (!value.empty()) return false;
        if (name == "nobr") {
            ++noBreak;
        } else if (name == "u") {
            ++underline;
        } else if (name == "sup" || name == "sub") {
            ++small;
        } else if (name == "noparse") {
            noParse = true;
        } else if (name != "b" && name != "i" && name != "s") {
            return false;
        }
        return true;
    }
};

}  // namespace

RichText ParseRichText(std::string_view text, float baseSize, bool richText) {
    ParseState state;
    state.base = baseSize;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // On refusal only the '<' is taken as text, so a real tag later in the same stretch is
            // still found: in "a < b <b>" the first '<' is shown and the b tag applies.
            if (close != std::string_view::npos && state.Apply(text.substr(i + 1, close - i - 1), i)) {
                i = close + 1;
                continue;
            }
        }
        const std::size_t source = i;
        const char32_t c = DecodeAt(text, i);
        // Dropped, so that a carriage return and line feed pair makes one break.
        if (c == U'\r') continue;
        state.Add(c, source);
    }
    // The explicit move is needed: a member of a local variable would otherwise be copied.
    return std::move(state.out);
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        // The middle six bits: U+FFFC, the sprite character, becomes EF BF BC.
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string StripRichText(std::string_view text) {
    // The base size does not matter here, since only the characters are read.
    const RichText parsed = ParseRichText(text, 1);
    std::string out;
    for (const RichGlyph& g : parsed.glyphs) out += EncodeUtf8(g.character);
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < utf8.size()) n += DecodeAt(utf8, i) >= 0x10000 ? 2 : 1;
    return n;
}

}  // namespace tapcast::platform::scene
