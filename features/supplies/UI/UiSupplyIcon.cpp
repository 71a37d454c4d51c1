/*
 * Hands the time left and the multiplier to the icon's scene parts; the multiplier goes both to
 * the label and to the info text, so the two agree.
 */
#include "features/supplies/UI/UiSupplyIcon.h"

#include <string>

#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

void UiSupplyIcon::Init(const shell::IContextForUi& context, shell::EIconId id) {
    UiIcon::Init(context, id);
    _timer.Require().Init(context.Assets().UseAnimatedTimers, "");
}

void UiSupplyIcon::SetTimer(float secs) { _timer.Require().ChangeTo(secs, false, "#000000", "#000000"); }

void UiSupplyIcon::SetMult(float mult) {
    // The label is optional and skipped when null, while the info text is still given the number.
    if (platform::scene::Label* text = _multText.Get()) text->SetText("x" + platform::Numbers::ToString(mult));
    shell::LocalizationExtensions::SetFloat(_info.Require().TextLocalize(), "VAL", mult);
}

}  // namespace tapcast::features
