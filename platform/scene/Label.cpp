/*
 * Measures and places a label's text. Both paths parse the text into glyphs and measure them:
 * MeasuredSize keeps only the total size, cached for layout passes, while Layout turns lines and
 * glyph advances into boxes in the rectangle's local space. Layout is never cached:
 * ForceMeshUpdate stores one result as a snapshot for GetTextInfo, which later text or rectangle
 * changes leave as it was, and the link test lays out afresh.
 */
#include "platform/scene/Label.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/RichText.h"
#include "platform/scene/TextMeasurer.h"

namespace tapcast::platform::scene {

void Label::SetFontSharedMaterial(std::shared_ptr<Material> material) {
    SetMaterial(std::move(material));
    // Drops the label's own copy so that the next FontMaterial call copies the new shared
    // material; setting the material through the base class alone would leave the old copy in
    // place.
    instanceMaterial_.reset();
}

const std::shared_ptr<Material>& Label::FontMaterial() {
    if (!instanceMaterial_) {
        // Without a shared material the copy starts from a default one, so the result is not null.
        instanceMaterial_ = GetMaterial() ? GetMaterial()->Copy() : std::make_shared<Material>();
        instanceMaterial_->SetName(instanceMaterial_->Name() + " (Instance)");
    }
    return instanceMaterial_;
}

Vector2 Label::MeasuredSize(float width) const {
    // Two entries, so a pass that asks for the preferred width and then the wrapped height does
    // not evict one answer with the other.
    SizeCacheEntry& entry = width == kUnlimited ? unconstrainedSize_ : wrappedSize_;
    if (entry.valid && entry.width == width && entry.fontSize == fontSize_ && entry.richText == richText_ &&
        entry.text == text_)
        return entry.size;
    const TextMeasure m = MeasureText(ParseRichText(text_, fontSize_, richText_), fontSize_, width);
    // Every input compared above must be stored here; one left out would let a stale size be
    // returned. The alignment is not among them, as it moves lines without resizing them.
    entry.text.assign(text_);
    entry.fontSize = fontSize_;
    entry.richText = richText_;
    entry.width = width;
    entry.size = {m.width, m.height};
    entry.valid = true;
    return entry.size;
}

Vector2 Label::GetPreferredValues() const { return MeasuredSize(kUnlimited); }

Vector2 Label::GetPreferredValues(float width, float height) const {
    (void)height;
    // With wrapping off the width is ignored and the unconstrained entry answers.
    return MeasuredSize(wordWrapping_ ? width : kUnlimited);
}

float Label::PreferredWidth() const { return GetPreferredValues().x; }

float Label::PreferredHeight() const {
    return GetPreferredValues(GetRectTransform().Width(), kUnlimited).y;
}

std::string Label::ParsedText() const {
    const RichText parsed = ParseRichText(text_, fontSize_, richText_);
    std::string out;
    for (const RichGlyph& g : parsed.glyphs) out += EncodeUtf8(g.character);
    return out;
}

TextInfo Label::Layout() const {
    const RichText parsed = ParseRichText(text_, fontSize_, richText_);
    const Rect rect = GetRectTransform().GetRect();
    const TextMeasure m = MeasureText(parsed, fontSize_, wordWrapping_ ? rect.width : kUnlimited);

    // Relies on the enum listing three rows of three, left to right and top to bottom: BottomLeft
    // is 6, giving column 0 and row 2.
    const int column = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    // Local y grows upwards. For a rectangle from y 0 to 100 and text 40 high, the first line's
    // top is at 100 for top, 70 for middle and 40 for bottom alignment. Text taller than the
    // rectangle overflows at both ends when in the middle.
    float top = rect.YMax();
    if (row == 1) top -= (rect.height - m.height) / 2;
    if (row == 2) top = rect.YMin() + m.height;

    TextInfo info;
    info.characterCount = static_cast<int>(parsed.glyphs.size());
    info.characters.resize(parsed.glyphs.size());
    for (std::size_t l = 0; l < m.lines.size(); ++l) {
        const MeasuredLine& line = m.lines[l];
        // Each line is aligned by its own width, so the start is worked out anew per line.
        float left = rect.XMin();
        if (column == 1) left += (rect.width - line.width) / 2;
        if (column == 2) left = rect.XMax() - line.width;
        info.lines.push_back({line.firstGlyph, line.glyphCount, line.width, line.height, top});
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const auto gi = static_cast<std::size_t>(i);
            const RichGlyph& g = parsed.glyphs[gi];
            CharacterInfo& c = info.characters[gi];
            c.character = g.character;
            c.index = static_cast<int>(g.sourceIndex);
            c.lineNumber = static_cast<int>(l);
            c.isVisible = !g.lineBreak && g.character != U' ' && g.character != U'\t';
            c.isSprite = g.sprite >= 0;
            c.linkIndex = g.link;
            const float x0 = left + m.glyphX[gi];
            const float x1 = x0 + m.glyphAdvance[gi];
            const float y1 = top - line.height;
            c.topLeft = {x0, top, 0};
            c.topRight = {x1, top, 0};
            c.bottomLeft = {x0, y1, 0};
            c.bottomRight = {x1, y1, 0};
        }
        // Moves down only after the line and its boxes have used this top.
        top -= line.height;
    }
    info.lineCount = static_cast<int>(info.lines.size());
    for (const RichLink& link : parsed.links) info.links.push_back({link.id, link.firstGlyph, link.glyphCount});
    return info;
}

void Label::ForceMeshUpdate() { textInfo_ = Layout(); }

int Label::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = GetRectTransform().ScreenPointToLocalPoint(screenPoint, camera);
    if (!local) return -1;
    const TextInfo info = Layout();
    for (const CharacterInfo& c : info.characters) {
        if (c.linkIndex < 0) continue;
        // Edges are inclusive, so on a border shared by two links the earlier character wins.
        // Testing single boxes lets a link that wraps over lines match only where its characters
        // are.
        if (local->x >= c.bottomLeft.x && local->x <= c.topRight.x && local->y >= c.bottomLeft.y && local->y <= c.topRight.y)
            return c.linkIndex;
    }
    return -1;
}

}  // namespace tapcast::platform::scene
