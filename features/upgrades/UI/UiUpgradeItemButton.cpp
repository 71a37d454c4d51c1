/*
 * Draws the buy button from three inputs: readiness picks the sprite, the maxed flag decides
 * whether taps are accepted, and the text is either the maximum label or the price. Text is
 * assembled in member buffers that are reused between refreshes.
 */
#include "features/upgrades/UI/UiUpgradeItemButton.h"

#include <utility>

#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

void UiUpgradeItemButton::Init(const shell::IContextForUi& context, std::function<void()> cbTap) {
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([cb = std::move(cbTap)] {
        // Calling an empty std::function would throw, so a missing callback makes the tap do
        // nothing.
        if (cb) cb();
    });
}

void UiUpgradeItemButton::CostTextTo(std::string& out, std::string& numb, int cost) {
    // Built on the first call and shared by all buttons afterwards.
    static const std::string icon = shell::StrHelper::SizedInUI(shell::StrHelper::GoldIcon, kGoldIconSize);
    out += icon;
    shell::StrNumbExtension::StrNumbTo(numb, static_cast<std::int32_t>(cost), 1, true);
    out += numb;
}

void UiUpgradeItemButton::SetPurchaseReadyState(bool isReady, bool isLvlMax, int cost) {
    platform::scene::Image& image = _image.Require();
    const std::string& sprite = isReady ? _greenSprite : _greySprite;
    if (image.Sprite() != sprite) image.SetSprite(sprite);
    _button.Require().SetEnabled(!isLvlMax);
    // CostTextTo appends to its output, so the previous price has to be cleared first.
    _textBuffer.clear();
    if (isLvlMax)
        _textBuffer += kMaxText;
    else
        CostTextTo(_textBuffer, _numbBuffer, cost);
    // Most refreshes (every gold change) leave the price as it was.
    platform::scene::Label& text = _text.Require();
    if (text.Text() != _textBuffer) text.SetText(_textBuffer);
}

}  // namespace tapcast::features
