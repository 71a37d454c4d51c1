#pragma once
// The area screen: the areas one at a time on the slider panel, with the progress towards the
// next one and the relocate button; while a relocation waits it shows the wait instead, with
// its bar, the time left and a video button that shortens it. The screen only adds commands;
// UiAreaScreenSystem fills it.

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/area/UI/UiAreaPanel.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/types/EStuffId.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::features {

class UiAreaScreen final : public ui::UiScreenBase {
public:
    static constexpr const char* kDefaultTimeFormat = "hh':'mm':'ss";
    static constexpr const char* kDefaultAdTextFormat = "<size=150%>-{0}</size> {1}";
    static constexpr const char* kMinsUnit = "mins";
    static constexpr const char* kSkipText = "Skip";

    // Scene fields.
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<UiAreaPanel> _areaPanel;
    platform::scene::Ref<UiAdButton> _uiAdButton;
    platform::scene::Ref<ui::UiButton> _relocateButton;
    platform::scene::Ref<ui::UiButton> _leftButton;
    platform::scene::Ref<ui::UiButton> _rightButton;
    platform::scene::Ref<platform::scene::SceneObject> _relocateBar;
    platform::scene::Ref<platform::scene::SceneObject> _areaBar;
    platform::scene::Ref<ui::UiProgressBar> _postponedRelocateBar;
    std::string _postponedRelocateTextFormat = kDefaultTimeFormat;
    platform::scene::Ref<platform::scene::Label> _postponedRelocateText;
    std::string _postponedRelocateAdTextFormat = kDefaultAdTextFormat;
    platform::scene::Ref<platform::scene::Label> _postponedRelocateAdText;
    platform::scene::Ref<platform::scene::Label> _postponedRelocateAdSkipText;
    std::string _postponedRelocateAdSkipTextFormat;

    // The wait's pieces when true, the offer's when false.
    void UpdateVisibility(bool isPostponedRelocate);
    void UpdatePostponedRelocateTimer(float relocateProgress, std::chrono::seconds relocateTimer);
    // The decrease of one video in minutes while it would not end the wait, else "Skip".
    void SetAdViewButtonText(std::chrono::seconds rvTimerDecrease, std::chrono::seconds upgradeTimer);

    void SetData(int areasCount, std::span<const float> incomeMults, int currArea, bool isAreaLocked,
                 bool isHideAreaScreenOnRelocate, float totalMoneyInArea, std::vector<shell::EStuffId> stuffsLeft,
                 std::vector<shell::EStuffId> stuffsByLowestLvl);
    void UpdateProgress(float areaProgress);

    UiAreaPanel& Panel() const { return _areaPanel.Require(); }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override;
    void OnPreShow() override;
    void OnPreHide() override;

private:
    // Sets the label's text when it differs; the scratch keeps its room between calls.
    void SetTextIfChanged(platform::scene::Label* label, const std::string& text);

    plix::PlixSignal<shell::ScreenHideCmd>* _screenHideCmd = nullptr;
    std::string _scratch;
    bool _isAdTextSet = false;
    bool _adTextIsSkip = false;
    std::chrono::seconds _adTextDecrease{0};
};

}  // namespace tapcast::features
