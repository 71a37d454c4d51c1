#pragma once
// The buy button of an upgrade row: green when the gold suffices, grey when not (a grey one
// still takes taps, the purchase then opens the donation shop), "MAX" and no taps at the
// maximum level; otherwise the gold icon and the price of the next level.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiUpgradeItemButton final : public platform::scene::Component {
public:
    static constexpr int kGoldIconSize = 50;
    static constexpr std::string_view kMaxText = "MAX";

    // Scene fields.
    std::string _greenSprite;
    std::string _greySprite;
    platform::scene::Ref<platform::scene::Image> _image;
    platform::scene::Ref<platform::scene::Label> _text;
    platform::scene::Ref<ui::UiButton> _button;

    // Initialises the button; its only click action calls cbTap (when there is one).
    void Init(const shell::IContextForUi& context, std::function<void()> cbTap);
    void SetPurchaseReadyState(bool isReady, bool isLvlMax, int cost);

    // The price text of a level: the sized gold icon, then the plain integer from -999 to 999,
    // else the short rank form with one fraction digit.
    // `numb` is scratch room for the number.
    static void CostTextTo(std::string& out, std::string& numb, int cost);

private:
    std::string _textBuffer;
    std::string _numbBuffer;
};

}  // namespace tapcast::features
