/*
 * Decides what the relocate button shows and what a tap on it does. SetData only stores the fill;
 * SyncWithShownArea then sets the look, the label and the story items for the shown area and
 * records _isEnoughMoney. OnButtonClick later reads that flag with _isStoryLocked to choose
 * between relocating and leading the player to a needed item. Its effects beyond the button are
 * commands added to the signals taken in Init, which must therefore run first.
 */
#include "features/area/UI/UiAreaScreenRelocButton.h"

#include <algorithm>
#include <utility>

#include "features/area/UI/UiAreaScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::features {

void UiAreaScreenRelocButton::Init(const shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _areaRelocateCmd = &signals.Get<AreaRelocateCmd>();
    _screenHideCmd = &signals.Get<shell::ScreenHideCmd>();
    _screenShowCmd = &signals.Get<shell::ScreenShowCmd>();
    _stuffScrollToCmd = &signals.Get<StuffScrollToCmd>();
    _audioPlayCmd = &signals.Get<shell::AudioPlayCmd>();
    _stuffsAssets = context.Assets().Stuffs.get();
    _labelKey = nullptr;  // a restart may come with another language
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { OnButtonClick(); });
}

void UiAreaScreenRelocButton::SetData(int currentArea, bool isStoryLocked, bool hideScreenOnRelocate,
                                      std::vector<shell::EStuffId> stuffsLeft,
                                      std::vector<shell::EStuffId> stuffsByLowestLvl) {
    _currentArea = currentArea;
    _isStoryLocked = isStoryLocked;
    _isHideScreenOnRelocate = hideScreenOnRelocate;
    _stuffsLeft = std::move(stuffsLeft);
    _stuffsByLowestLvl = std::move(stuffsByLowestLvl);
}

// Only the area right after the current one can take taps. With current area 2 and area 3 shown,
// progress 0.8 gives a grey, dead button; progress 1 gives a grey but tappable one while the story
// is locked, and a green one otherwise.
void UiAreaScreenRelocButton::SyncWithShownArea(int shownArea, float progress) {
    if (shownArea == _currentArea + 1) {
        // Written in this branch alone. For other areas the old value stays, and the
        // non-interactable look set below is what stops their taps.
        _isEnoughMoney = progress >= 1;
        if (!_isEnoughMoney) {
            SetLook(false, false);
            HideStoryTargStuffs();
            SetLabel("area_screen_button_no_money");
        } else if (_isStoryLocked) {
            SetLook(false, true);
            // A null key hides the label; the item icons and the lock text are shown instead.
            SetLabel(nullptr);
            ShowStoryTargStuffs();
        } else {
            SetLook(true, true);
            HideStoryTargStuffs();
            SetLabel("area_screen_button_reloc");
        }
        return;
    }
    SetLook(false, false);
    HideStoryTargStuffs();
    if (shownArea < _currentArea) SetLabel("area_screen_button_prev");
    else if (shownArea == _currentArea) SetLabel("area_screen_button_curr");
    else SetLabel("area_screen_button_next");
}

void UiAreaScreenRelocButton::OnButtonClick() {
    if (!_isEnoughMoney) return;
    if (!_isStoryLocked) {
        _audioPlayCmd->Add().SoundType = shell::ESoundType::AreaScreenChange;
        if (_isHideScreenOnRelocate) _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiAreaScreen>();
        _areaRelocateCmd->Add();
        return;
    }
    // The target was recorded by ShowStoryTargStuffs when the locked look was set. Its type is a
    // direct index, so kStuffsScreens needs an entry for each type an item can have.
    const auto type = static_cast<std::size_t>(shell::StuffIdAndTypeExt::ToType(_firstStuffInTargs));
    _screenShowCmd->Add().ScreenType = ui::kStuffsScreens[type];
    _stuffScrollToCmd->Add().Id = _firstStuffInTargs;
}

void UiAreaScreenRelocButton::SetLook(bool isGreen, bool isInteractable) {
    if (platform::scene::Image* image = _image.Get()) image->SetSprite(isGreen ? _greenSprite : _greySprite);
    _button.Require().SetInteractable(isInteractable);
}

void UiAreaScreenRelocButton::SetLabel(const char* key) {
    platform::scene::Label* text = _mainText.Get();
    if (text == nullptr) return;
    shell::SceneObjectExtensions::SetActiveSafe(text->Owner(), key != nullptr);
    // The label is asked for again at every money change; the text is looked up only when
    // its key changes.
    if (key == nullptr || key == _labelKey) return;
    // Keys are compared and kept as pointers, which suits the string literals passed here; a key
    // from a temporary buffer would dangle. A null key leaves the stored one alone, so showing the
    // same label again needs no new lookup.
    _labelKey = key;
    text->SetText(shell::LocalizationHelper::GetString(key));
}

void UiAreaScreenRelocButton::ShowStoryTargStuffs() {
    // With every target item bought the scene waits on something else: the three lowest items
    // stand in, once per fill.
    if (_stuffsLeft.empty()) {
        // The cap keeps the end iterator inside a list shorter than kStoryStuffsShown. Storing the
        // result in _stuffsLeft makes later syncs skip this step until SetData replaces the list.
        const std::size_t n = std::min<std::size_t>(kStoryStuffsShown, _stuffsByLowestLvl.size());
        _stuffsLeft.assign(_stuffsByLowestLvl.begin(), _stuffsByLowestLvl.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // Remembered for OnButtonClick, so a tap leads to the item in the first slot.
    if (!_stuffsLeft.empty()) _firstStuffInTargs = _stuffsLeft.front();
    for (std::size_t i = 0; i < _stuffsImages.size(); ++i) {
        platform::scene::Image* slot = _stuffsImages[i].Get();
        if (slot == nullptr) continue;
        // With two items the first two slots are shown and the rest hidden; items beyond the last
        // slot get no icon.
        const bool shown = i < _stuffsLeft.size();
        shell::SceneObjectExtensions::SetActiveSafe(slot->Owner(), shown);
        if (shown && _stuffsAssets != nullptr) slot->SetSprite(_stuffsAssets->GetStuffIcon(_stuffsLeft[i]));
    }
    shell::SceneObjectExtensions::SetActiveSafe(_storyLockTextGO.Get(), true);
}

void UiAreaScreenRelocButton::HideStoryTargStuffs() {
    // Only visibility changes here: _stuffsLeft and the tap target are kept for the next time the
    // locked look returns.
    for (const auto& ref : _stuffsImages)
        if (platform::scene::Image* slot = ref.Get()) shell::SceneObjectExtensions::SetActiveSafe(slot->Owner(), false);
    shell::SceneObjectExtensions::SetActiveSafe(_storyLockTextGO.Get(), false);
}

}  // namespace tapcast::features
