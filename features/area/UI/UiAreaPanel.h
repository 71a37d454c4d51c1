#pragma once
// The slider panel of the area screen: the two pages with the areas' pictures and multipliers,
// the dots, the arrows, the area's name, the stepped progress bar with its three price labels
// and the relocate button. A page switch plays the panel's "Switch" animation; the name, labels,
// bar and button follow the newly shown area only once its "HIDE" state has ended.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "features/area/UI/UiAreaScreenItem.h"
#include "features/area/UI/UiAreaScreenNavButton.h"
#include "features/area/UI/UiAreaScreenRelocButton.h"
#include "features/area/UI/UiBarSlicedView.h"
#include "features/area/UI/UiNavPointsView.h"
#include "features/area/UI/UiSliderView.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/types/EStuffId.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class AreasAssets;

class UiAreaPanel final : public platform::scene::Behaviour {
public:
    static constexpr const char* ANIMATOR_PARAMETER_NAME = "Switch";
    static constexpr const char* ANIMATOR_END_STATE_NAME = "HIDE";

    // Scene fields.
    platform::scene::Ref<UiSliderView> _sliderView;
    std::array<platform::scene::Ref<UiAreaScreenItem>, 2> _items;  // in the slider's page order
    platform::scene::Ref<UiAreaScreenRelocButton> _relocButton;
    platform::scene::Ref<platform::scene::Animator> _viewAnimator;
    platform::scene::Ref<platform::scene::Label> _nameText;
    platform::scene::Ref<UiAreaScreenNavButton> _toLeftButton;
    platform::scene::Ref<UiAreaScreenNavButton> _toRightButton;
    platform::scene::Ref<UiNavPointsView> _navPoints;
    std::array<platform::scene::Ref<platform::scene::Label>, 3> _barTexts;  // 0, half and full price
    platform::scene::Ref<UiBarSlicedView> _progressBar;

    void Init(const shell::IContextForUi& context);
    void Free();
    // Shows the next area (or the last one) on a reset slider; the bar and the button follow
    // with the next progress update.
    void SetData(int areasCount, std::span<const float> incomeMults, int currArea, bool isAreaLocked,
                 bool isHideAreaScreenOnRelocate, float totalMoneyInArea, std::vector<shell::EStuffId> stuffsLeft,
                 std::vector<shell::EStuffId> stuffsByLowestLvl);
    void UpdateProgress(float areaProgress);
    // Ends a running wait for the switch animation (the screen hides).
    void StopSwitchWait();

    void OnSwitch(int itemIndex, int side);
    void OnLeftButtonClick();
    void OnRightButtonClick();

    int ShownArea() const { return _shownArea; }
    int CurrentArea() const { return _currentArea; }
    bool IsSwitchWaiting() const { return IsRoutineRunning(_crAnimationEnd); }

private:
    void CacheTexts();
    void SetAreaPanelItem(int index, int area);
    void SyncNav();
    void SyncInfo();
    void SyncProgress();
    platform::scene::Routine CrSwitchEnd();

    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    const AreasAssets* _areasAssets = nullptr;
    platform::scene::RoutineHandle _crAnimationEnd;
    platform::scene::UiEvent<int, int>::ListenerId _switchListener = 0;
    int _animSwitch = platform::scene::Animator::StringToHash(ANIMATOR_PARAMETER_NAME);
    int _shownArea = 0;
    int _currentArea = 0;
    int _areasCount = 0;
    float _totalMoneyInArea = 0;
    float _areaProgress = 0;
    std::vector<float> _incomeMults;
    // Per area, from the last fill.
    std::vector<std::string> _names;
    std::vector<std::string> _multTexts;
    std::vector<std::string> _previews;
    std::array<std::string, 3> _barLabels;
};

}  // namespace tapcast::features
