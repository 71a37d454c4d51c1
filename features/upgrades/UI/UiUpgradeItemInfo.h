#pragma once
// The description of an upgrade row with its per-level percent framed by a highlight box.
// The value string of the percent is " \u00A0<P0> ": the no-break space marks where the framed
// number begins and the following space where it ends, so the box finds it among the laid-out
// characters whatever the sentence around it (sprite tags before it included). When the text
// takes fewer lines than _linesCount, the box moves by _posYDelta on y.

#include <string>

#include "game/shell/types/EUpgradeId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::features {

// Places the highlight box over the number of a laid-out description. Indices are those of
// the label's laid-out characters (code points, a sprite counting as one); each search falls
// back to 0 when its marker is missing.
class UiUpgradeItemInfoMultBox {
public:
    static constexpr char32_t kNoBreakSpace = U'\u00A0';
    static constexpr float kExtraWidth = 40;
    static constexpr float kBelowDigits = 5;

    // Nothing for a text without characters. Corners are in the label's own space, which the
    // box's parent shares.
    void AdjustBox(const platform::scene::Label& text, platform::scene::RectTransform& multBoxRT) const;

    static int GetFirstCharIndex(const platform::scene::TextInfo& info);
    static int GetLastCharIndex(const platform::scene::TextInfo& info, int firstCharIndex);
    static int GetFirstDigitIndex(const platform::scene::TextInfo& info, int firstCharIndex);
    static int GetLastDigitIndex(const platform::scene::TextInfo& info, int firstDigitIndex);
    static bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
};

class UiUpgradeItemInfoLines {
public:
    // Scene values.
    int _linesCount = 0;
    float _posYDelta = 0;

    void AdjustLines(const platform::scene::Label& text, platform::scene::RectTransform& rt) const;
};

class UiUpgradeItemInfo final : public platform::scene::Component {
public:
    static constexpr std::string_view kMultVariable = "MULT";
    static constexpr std::string_view kGoldIconVariable = "gold_icon";
    static constexpr std::string_view kPiggyIconVariable = "piggy_icon";

    // Scene fields.
    platform::scene::Ref<platform::LocalizedTextComponent> _textLocalize;
    platform::scene::Ref<platform::scene::Label> _text;
    platform::scene::Ref<platform::scene::RectTransform> _textRT;
    platform::scene::Ref<platform::scene::RectTransform> _multBoxRT;
    UiUpgradeItemInfoMultBox _multBox;
    UiUpgradeItemInfoLines _lines;

    void Init(shell::EUpgradeId id) { _id = id; }
    // The entry "upgrade_<id>_info" with its variables, laid out at once, and the box placed.
    void SetVisualMultDelta(float visualMultDelta);

    // " " + U+00A0 + the value as "P0" with its blank before the sign + " ".
    static std::string GetValueStrOld(float visualPercentDelta);

    shell::EUpgradeId Id() const { return _id; }

private:
    shell::EUpgradeId _id{};
};

}  // namespace tapcast::features
