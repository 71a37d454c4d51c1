/*
 * Drives the paged view of the areas. SetData caches the texts per area, picks the page to open on
 * and fills all but the bar; UpdateProgress stores the progress and shows it unless the slider is
 * moving. A switch reported by the slider moves _shownArea at once, with its page and the
 * navigation, while a routine waits for the animation before the rest catches up. Init comes
 * first: it takes the sound signal and the assets used later and subscribes to the slider.
 */
#include "features/area/UI/UiAreaPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/AnimatorExtensions.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/texts/AreaNames.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

void UiAreaPanel::Init(const shell::IContextForUi& context) {
    _audioPlayCmd = &context.PlixSignals().Get<shell::AudioPlayCmd>();
    _areasAssets = context.Assets().Areas.get();
    UiSliderView& slider = _sliderView.Require();
    slider.Init();
    // A repeated Init drops the earlier subscription, otherwise one switch would call OnSwitch
    // twice and step _shownArea two areas.
    if (_switchListener != 0) slider.EvSwitch.RemoveListener(_switchListener);
    _switchListener = slider.EvSwitch.AddListener([this](int index, int side) { OnSwitch(index, side); });
    _navPoints.Require().Init();
    UiAreaScreenNavButton& left = _toLeftButton.Require();
    left.Init(context);
    left.UpdateOnClick([this] { OnLeftButtonClick(); });
    UiAreaScreenNavButton& right = _toRightButton.Require();
    right.Init(context);
    right.UpdateOnClick([this] { OnRightButtonClick(); });
    _relocButton.Require().Init(context);
}

void UiAreaPanel::Free() {
    StopSwitchWait();
    // Get tolerates a missing slider here, where Init insists on one. Zeroing the id below lets a
    // second Free skip the removal and a later Init subscribe afresh.
    if (UiSliderView* slider = _sliderView.Get(); slider != nullptr && _switchListener != 0)
        slider->EvSwitch.RemoveListener(_switchListener);
    _switchListener = 0;
}

void UiAreaPanel::SetData(int areasCount, std::span<const float> incomeMults, int currArea, bool isAreaLocked,
                          bool isHideAreaScreenOnRelocate, float totalMoneyInArea, std::vector<shell::EStuffId> stuffsLeft,
                          std::vector<shell::EStuffId> stuffsByLowestLvl) {
    _currentArea = currArea;
    _areasCount = areasCount;
    // Capped at the last area: with 5 areas, current 2 opens on 3 and current 4 stays on 4. At
    // least one area is needed, since a count of 0 gives -1 and the at() lookup for the page would
    // throw.
    _shownArea = std::min(currArea + 1, areasCount - 1);
    _incomeMults.assign(incomeMults.begin(), incomeMults.end());
    _totalMoneyInArea = totalMoneyInArea;
    // Reads the fields set above and must run before the page, the name and the price labels,
    // which take their strings from the cache.
    CacheTexts();
    SetAreaPanelItem(0, _shownArea);
    _sliderView.Require().ResetSlider();
    _navPoints.Require().SetCount(areasCount);
    SyncNav();
    SyncInfo();
    _relocButton.Require().SetData(currArea, isAreaLocked, isHideAreaScreenOnRelocate, std::move(stuffsLeft),
                                   std::move(stuffsByLowestLvl));
}

void UiAreaPanel::UpdateProgress(float areaProgress) {
    _areaProgress = areaProgress;
    // During a move the value is only stored; SyncProgress reads it from the field when the switch
    // routine ends.
    if (!_sliderView.Require().IsAnyMoving()) SyncProgress();
}

void UiAreaPanel::StopSwitchWait() {
    if (_crAnimationEnd.IsValid()) StopRoutine(_crAnimationEnd);
    _crAnimationEnd = {};
}

void UiAreaPanel::OnSwitch(int itemIndex, int side) {
    // Relies on the slider honouring the CanSwitch flags set by SyncNav: a step outside the areas
    // would throw in SetAreaPanelItem.
    _shownArea += side;
    SetAreaPanelItem(itemIndex, _shownArea);
    SyncNav();
    if (platform::scene::Animator* animator = _viewAnimator.Get()) animator->SetTrigger(_animSwitch);
    // A second switch during the animation replaces the first wait, so the info is synced for the
    // area shown last. An inactive panel starts no wait.
    StopSwitchWait();
    if (IsActiveAndEnabled()) _crAnimationEnd = StartRoutine(CrSwitchEnd());
    _audioPlayCmd->Add().SoundType = shell::ESoundType::AreaScreenSlide;
}

void UiAreaPanel::OnLeftButtonClick() { _sliderView.Require().Switch(-1); }

void UiAreaPanel::OnRightButtonClick() { _sliderView.Require().Switch(1); }

void UiAreaPanel::CacheTexts() {
    // Made once per fill: the pages switch every few frames while the player browses.
    const auto count = static_cast<std::size_t>(std::max(_areasCount, 0));
    _names.resize(count);
    _multTexts.resize(count);
    _previews.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int area = static_cast<int>(i);
        _names[i] = shell::LocalizationHelper::GetString(shell::AreaNames::Key(area, _areasCount));
        _multTexts[i] = "x" + shell::StrNumbExtension::StrNumb(shell::ArraysHelper::ByIndexOrLast(_incomeMults, area), 1, true);
        // The flag is true for areas up to the current one, so the cached previews hold only for
        // this _currentArea.
        _previews[i] = _areasAssets != nullptr ? _areasAssets->GetPreview(area, area <= _currentArea) : std::string();
    }
    // A total of 1000 gives labels for 0, 500 and 1000, in the order of _barTexts.
    _barLabels = {"0", shell::StrNumbExtension::StrNumb(_totalMoneyInArea / 2, 1, true),
                  shell::StrNumbExtension::StrNumb(_totalMoneyInArea, 1, true)};
}

void UiAreaPanel::SetAreaPanelItem(int index, int area) {
    const auto i = static_cast<std::size_t>(area);
    _items[static_cast<std::size_t>(index)].Require().Set(area, _multTexts.at(i), _previews.at(i));
}

void UiAreaPanel::SyncNav() {
    UiSliderView& slider = _sliderView.Require();
    // With 5 areas, area 0 opens only the next side and area 4 only the previous one; with a
    // single area both stay shut.
    slider.CanSwitchNext = _shownArea < _areasCount - 1;
    slider.CanSwitchPrev = _shownArea > 0;
    _navPoints.Require().SetCurrent(_shownArea);
    _toLeftButton.Require().Set(slider.CanSwitchPrev);
    _toRightButton.Require().Set(slider.CanSwitchNext);
}

void UiAreaPanel::SyncInfo() {
    if (platform::scene::Label* name = _nameText.Get()) name->SetText(_names.at(static_cast<std::size_t>(_shownArea)));
    // The prices concern the next area alone. For other areas the labels are hidden, yet their
    // texts are still kept up to date.
    const bool isNext = _shownArea == _currentArea + 1;
    for (std::size_t i = 0; i < _barTexts.size(); ++i) {
        platform::scene::Label* label = _barTexts[i].Get();
        if (label == nullptr) continue;
        shell::SceneObjectExtensions::SetActiveSafe(label->Owner(), isNext);
        if (label->Text() != _barLabels[i]) label->SetText(_barLabels[i]);
    }
}

void UiAreaPanel::SyncProgress() {
    // With current area 2, areas 0 to 2 show a full bar, area 3 the real progress and area 4 an
    // empty bar.
    float barValue = 1;
    if (_shownArea == _currentArea + 1) barValue = _areaProgress;
    else if (_shownArea > _currentArea + 1) barValue = 0;
    _progressBar.Require().ChangeTo(barValue);
    _relocButton.Require().SyncWithShownArea(_shownArea, _areaProgress);
}

platform::scene::Routine UiAreaPanel::CrSwitchEnd() {
    // Stopping the routine during this wait skips both syncs below.
    co_await shell::AnimatorExtensions::CrWaitStateEnd(_viewAnimator, ANIMATOR_END_STATE_NAME, 0);
    SyncInfo();
    SyncProgress();
}

}  // namespace tapcast::features
