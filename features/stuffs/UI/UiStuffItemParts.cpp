/*
 * Pushes values handed over by the row into its labels, bar and icons, and turns taps on locks
 * into commands added to signals. The setters write straight through and keep nothing, except for
 * the locker, which stores its lock list so that a later tap can be resolved by icon index. The
 * Init of the locker and of the area lock must run before a tap, because it caches the signals
 * their handlers dereference.
 */
#include "features/stuffs/UI/UiStuffItemParts.h"

#include <cctype>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::features {

// The area screen comes with its own feature; a screen type needs only the class's name.
class UiAreaScreen;

namespace {

// Overwrites out rather than adding to it, which lets Set reuse one string for both labels. A
// percent of 12.5 becomes "+12.5%".
void AppendIncome(std::string& out, float percent) {
    out = "+";
    std::string number;
    shell::StrNumbExtension::StrNumbLength3To(number, percent, 1);
    out += number;
    out += '%';
}

}  // namespace

shell::ScreenType StuffsScreenOf(shell::EStuffType type) {
    // The enum's value is the position in the table, so both must keep the same order. A value
    // without an entry makes at throw std::out_of_range.
    return ui::kStuffsScreens.at(static_cast<std::size_t>(static_cast<int>(type)));
}

std::string StuffNameKey(shell::EStuffId id) {
    std::string key = "stuff_" + plix::EnumToString(id);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

void UiStuffItemPart::SetVisible(bool isVisible) {
    // Compares first, so repeated calls with the same state leave the object alone.
    if (Owner().ActiveSelf() != isVisible) Owner().SetActive(isVisible);
}

void UiStuffItemIncomePanel::Set(float passivePercent, float tapPercent) {
    std::string text;
    AppendIncome(text, passivePercent);
    _passiveIncomeText->SetText(text);
    AppendIncome(text, tapPercent);
    _tapIncomeText->SetText(text);
}

void UiStuffItemLocker::Init(const shell::IContextForUi& context, shell::EStuffId id) {
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    _scrollToCmd = &context.PlixSignals().Get<StuffScrollToCmd>();
    _stuffsAssets = context.Assets().Stuffs.get();
    _id = id;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        ui::UiButton& button = _buttons[i].Require();
        button.Init(context);
        // Captures the icon's position, not a lock id, so ShowLocks can replace the list without
        // binding the buttons again.
        button.UpdateOnClick([this, i] { OnLockIconTap(static_cast<int>(i)); });
    }
}

void UiStuffItemLocker::ShowLocks(const std::vector<shell::EStuffId>& locks) {
    _locks = locks;
    // With three icons and two locks, icons 0 and 1 are shown with their sprites and icon 2 is
    // switched off.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        ui::UiButton& button = _buttons[i].Require();
        const bool isShown = i < _locks.size();
        if (button.Owner().ActiveSelf() != isShown) button.Owner().SetActive(isShown);
        if (!isShown) continue;
        if (auto* image = button.Owner().GetComponent<platform::scene::Image>(); image != nullptr && _stuffsAssets != nullptr)
            image->SetSprite(_stuffsAssets->GetStuffIcon(_locks[i]));
    }
    SetVisible(true);
}

void UiStuffItemLocker::Hide() { SetVisible(false); }

void UiStuffItemLocker::OnLockIconTap(int index) {
    // The purchaser also calls this with index 0 without looking at the list, so an empty list has
    // to be handled here.
    if (index < 0 || index >= static_cast<int>(_locks.size())) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "UiStuffItemLocker::OnLockIconTap, idx {}, count: {}", index,
                              _locks.size());
        return;
    }
    const shell::EStuffId target = _locks[static_cast<std::size_t>(index)];
    const shell::EStuffType targetType = shell::StuffIdAndTypeExt::ToType(target);
    // The scroll command is added in both cases; the show command only when the target belongs to
    // another type than this row.
    if (targetType != shell::StuffIdAndTypeExt::ToType(_id)) _screenShowCmd->Add().ScreenType = StuffsScreenOf(targetType);
    _scrollToCmd->Add().Id = target;
}

void UiStuffItemAreaLock::Init(const shell::IContextForUi& context) {
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { OnTap(); });
}

void UiStuffItemAreaLock::OnTap() { _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiAreaScreen>(); }

void UiStuffItemLvlBar::SetLvl(int lvl, int lvlsInTier) {
    // The remainder is taken on integers, then divided as floats: level 23 with 10 levels per tier
    // gives 0.3, level 20 gives 0. A tier of zero levels would be an undefined remainder.
    _lvlBar->Set(static_cast<float>(lvl % lvlsInTier) / static_cast<float>(lvlsInTier));
}

void UiStuffItemLvlText::SetLvl(int lvl) {
    _lvlText->SetText(shell::LocalizationHelper::GetString("lvl") + " " + std::to_string(lvl));
}

void UiStuffItemLvlsInBulkText::SetLvlsCount(int count) {
    _text->SetText("+" + std::to_string(count) + " " + shell::LocalizationHelper::GetString("lvl"));
}

void UIStuffItemLockedText::OnEnable() {
    // The fitter may be unset, and then only this component is removed. Its own removal comes
    // last, after the final use of a member.
    if (platform::scene::ContentSizeFitter* sizer = _sizer.Get()) Owner().DestroyComponent(*sizer);
    Owner().DestroyComponent(*this);
}

}  // namespace tapcast::features
