/*
 * Fills an upgrade row's localized text and fits a highlight box around the number inside it.
 * SetVisualMultDelta sets the entry and its variables, forces the layout, then hands the label to
 * AdjustBox and AdjustLines in turn. AdjustBox chains four searches over the laid-out characters,
 * each starting where an earlier one ended, and turns the corners it finds into a position and a
 * width. The searches rely on the marker characters GetValueStrOld puts around the value, so the
 * two must change together.
 */
#include "features/upgrades/UI/UiUpgradeItemInfo.h"

#include <algorithm>

#include "game/shell/helpers/EnumTextKey.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/texts/StrHelper.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::features {

using platform::scene::TextInfo;

namespace {

// Bounds-checked: an index outside the characters throws std::out_of_range, and a negative one
// becomes a huge size_t and throws too.
const platform::scene::CharacterInfo& CharAt(const TextInfo& info, int index) {
    return info.characters.at(static_cast<std::size_t>(index));
}

int CharsCount(const TextInfo& info) { return static_cast<int>(info.characters.size()); }

}  // namespace

// In "Tap", space, U+00A0, "25", space, the no-break space is at 4, so the result is 5. The cap at
// count - 1 keeps the index valid when the marker is the last character.
int UiUpgradeItemInfoMultBox::GetFirstCharIndex(const TextInfo& info) {
    const int count = CharsCount(info);
    for (int i = 0; i < count; ++i)
        if (CharAt(info, i).character == kNoBreakSpace) return std::min(i + 1, count - 1);
    return 0;
}

// Only the ordinary space ends the search; U+00A0 does not match. In the same text the space at 7
// gives 6, the final digit.
int UiUpgradeItemInfoMultBox::GetLastCharIndex(const TextInfo& info, int firstCharIndex) {
    const int count = CharsCount(info);
    for (int i = firstCharIndex; i < count; ++i)
        if (CharAt(info, i).character == U' ') return std::max(i - 1, 0);
    return 0;
}

int UiUpgradeItemInfoMultBox::GetFirstDigitIndex(const TextInfo& info, int firstCharIndex) {
    const int count = CharsCount(info);
    for (int i = firstCharIndex; i < count; ++i)
        if (IsDigit(CharAt(info, i).character)) return i;
    return 0;
}

int UiUpgradeItemInfoMultBox::GetLastDigitIndex(const TextInfo& info, int firstDigitIndex) {
    const int count = CharsCount(info);
    for (int i = firstDigitIndex; i < count; ++i)
        if (!IsDigit(CharAt(info, i).character)) return std::max(i - 1, 0);
    return 0;
}

void UiUpgradeItemInfoMultBox::AdjustBox(const platform::scene::Label& text, platform::scene::RectTransform& multBoxRT) const {
    const TextInfo& info = text.GetTextInfo();
    if (info.characters.empty()) return;
    const int firstChar = GetFirstCharIndex(info);
    const int lastChar = GetLastCharIndex(info, firstChar);
    const int firstDigit = GetFirstDigitIndex(info, firstChar);
    // The digits get their own pair of indices because the height is taken from them alone, while
    // the width spans the whole marked text.
    const int lastDigit = GetLastDigitIndex(info, firstDigit);
    const auto& first = CharAt(info, firstChar);
    const auto& last = CharAt(info, lastChar);
    // With a left edge at 100 and a right edge at 160, x is 130 and the width 60 + 40 = 100. The
    // box keeps its own height.
    const float x = (first.topLeft.x + last.topRight.x) / 2;
    const float y = (CharAt(info, firstDigit).bottomLeft.y + CharAt(info, lastDigit).topRight.y) / 2 - kBelowDigits;
    const float width = (last.topRight.x - first.topLeft.x) + kExtraWidth;
    multBoxRT.SetAnchoredPosition({x, y});
    multBoxRT.SetSizeDelta({width, multBoxRT.SizeDelta().y});
}

void UiUpgradeItemInfoLines::AdjustLines(const platform::scene::Label& text, platform::scene::RectTransform& rt) const {
    // With _linesCount at 3, a two-line text shifts the box and a three-line one leaves it.
    if (text.GetTextInfo().lineCount >= _linesCount) return;
    const platform::scene::Vector2 pos = rt.AnchoredPosition();
    rt.SetAnchoredPosition({pos.x, pos.y + _posYDelta});
}

std::string UiUpgradeItemInfo::GetValueStrOld(float visualPercentDelta) {
    // The first space parts the value from the sentence; the no-break space is the marker
    // GetFirstCharIndex looks for.
    std::string s = " \u00A0";
    platform::InvariantFormat::AppendSpacedPercent(s, visualPercentDelta, 0);
    s += ' ';
    return s;
}

void UiUpgradeItemInfo::SetVisualMultDelta(float visualMultDelta) {
    platform::LocalizedTextComponent& localize = _textLocalize.Require();
    localize.SetEntry(shell::EnumTextKey("upgrade_", _id, "_info"));
    shell::LocalizationExtensions::SetString(localize, kMultVariable, GetValueStrOld(visualMultDelta));
    shell::LocalizationExtensions::SetString(localize, kGoldIconVariable, std::string(shell::StrHelper::GoldIcon));
    shell::LocalizationExtensions::SetString(localize, kPiggyIconVariable, std::string(shell::StrHelper::GoldPiggyIcon));
    platform::scene::Label& text = _text.Require();
    // The box is measured from laid-out characters, so the layout must be brought up to date after
    // the variables are set and before AdjustBox reads it.
    text.ForceMeshUpdate();
    platform::scene::RectTransform& box = _multBoxRT.Require();
    _multBox.AdjustBox(text, box);
    // Must follow AdjustBox: that call sets an absolute position, so the shift is added once per
    // update and does not build up over repeated calls.
    _lines.AdjustLines(text, box);
}

}  // namespace tapcast::features
