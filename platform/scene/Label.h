#pragma once
// A rich-text label. Its text keeps its tags (RichText.h); sizes and character places come
// from the fixed-metric measurer (TextMeasurer.h). Lines are placed in the rectangle by the
// alignment (top, middle or bottom; left, centre or right); the character boxes span their
// line's height. The layout read by GetTextInfo is the one made by the last ForceMeshUpdate.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Graphic.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class Camera;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

enum FontStyle : unsigned {
    kFontStyleNormal = 0,
    kFontStyleBold = 1,
    kFontStyleItalic = 2,
    kFontStyleUnderline = 4,
    kFontStyleLowerCase = 8,
    kFontStyleUpperCase = 16,
    kFontStyleSmallCaps = 32,
    kFontStyleStrikethrough = 64,
};

struct CharacterInfo {
    char32_t character = 0;
    int index = 0;          // byte offset in the text
    int lineNumber = 0;
    bool isVisible = false; // not a space or line break
    bool isSprite = false;
    int linkIndex = -1;
    // In the label's local units.
    Vector3 topLeft, topRight, bottomLeft, bottomRight;
};

struct LineInfo {
    int firstCharacterIndex = 0;
    int characterCount = 0;
    float width = 0;
    float height = 0;
    float top = 0;  // local y of its top
};

struct LinkInfo {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<CharacterInfo> characters;
    std::vector<LineInfo> lines;
    std::vector<LinkInfo> links;
};

class Label final : public Cloneable<Label, Graphic> {
public:
    const std::string& Text() const { return text_; }
    // Copies into the label's own text, so a label that is set every frame keeps its buffer.
    void SetText(std::string_view text) { text_.assign(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    unsigned Style() const { return style_; }
    void SetStyle(unsigned style) { style_ = style; }
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool on) { wordWrapping_ = on; }
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool on) { richText_ = on; }
    // The font asset by id.
    const std::string& Font() const { return font_; }
    void SetFont(std::string fontId) { font_ = std::move(fontId); }

    // The material shared with other labels of the font (the graphic's material), and this
    // label's own copy of it, made from the shared one on first use.
    const std::shared_ptr<Material>& FontSharedMaterial() const { return GetMaterial(); }
    void SetFontSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& FontMaterial();
    void SetFontMaterial(std::shared_ptr<Material> material) { instanceMaterial_ = std::move(material); }

    // Preferred sizes: unconstrained (no wrapping), or wrapping at `width` when word
    // wrapping is on (height is not a constraint: the text's own height is returned).
    Vector2 GetPreferredValues() const;
    Vector2 GetPreferredValues(float width, float height) const;
    // Unconstrained width; height wrapped at the current rectangle width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // The text without its tags.
    std::string ParsedText() const;

    // Lays the text out in the current rectangle and keeps the result.
    void ForceMeshUpdate();
    const TextInfo& GetTextInfo() const { return textInfo_; }

    // The index (in GetTextInfo().links order) of the link under a screen point, or -1. Uses
    // the current text and rectangle.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

private:
    TextInfo Layout() const;
    // The preferred size for wrapping at `width` (kUnlimited: none), measured again only when
    // the text, its size, the rich-text switch or the width changed since the last call.
    Vector2 MeasuredSize(float width) const;

    // Layout passes ask for the same sizes every frame: the last answer is kept for the
    // unconstrained and for the wrapped measure.
    struct SizeCacheEntry {
        std::string text;
        float fontSize = -1;
        bool richText = false;
        float width = 0;
        Vector2 size;
        bool valid = false;
    };

    std::string text_;
    float fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    unsigned style_ = kFontStyleNormal;
    bool wordWrapping_ = true;
    bool richText_ = true;
    std::string font_;
    std::shared_ptr<Material> instanceMaterial_;
    TextInfo textInfo_;
    mutable SizeCacheEntry unconstrainedSize_;
    mutable SizeCacheEntry wrappedSize_;
};

}  // namespace tapcast::platform::scene
