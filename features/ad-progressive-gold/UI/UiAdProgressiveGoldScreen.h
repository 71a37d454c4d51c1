#pragma once
// The progressive gold offer's popup: the chain's gold rewards in cells with check marks
// between them and a bar of the rewards taken, the video button, or for no-ads-full owners
// a take-free button, and a close button. Closing it withdraws a video its button asked for.

#include <string>
#include <vector>

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

enum class EAdProgressiveRewardState { Taken = 0, Available = 1, Locked = 2 };
enum class EAdProgressiveCheckState { Normal = 0, Taken = 1 };
enum class EAdProgressiveButtonState { Ad = 0, Get = 1 };

// One reward cell: its amount and its state.
class UiAdProgressiveRewardView final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<ui::StateGroup> StateGroup;
    platform::scene::Ref<platform::scene::Label> _countText;

    void SetText(const std::string& text);
    void SetState(EAdProgressiveRewardState state);
};

// The check mark after a cell.
class UiAdProgressiveCheckView final : public platform::scene::Component {
public:
    // Scene field.
    platform::scene::Ref<ui::StateGroup> _stateGroup;

    void SetState(EAdProgressiveCheckState state);
};

class UiAdProgressiveGoldScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    std::vector<platform::scene::Ref<UiAdProgressiveRewardView>> _rewardViews;
    std::vector<platform::scene::Ref<UiAdProgressiveCheckView>> _checkStates;
    platform::scene::Ref<ui::UiButton> _getButton;
    platform::scene::Ref<UiAdButton> _adButton;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<platform::scene::Image> _progressBarMask;
    platform::scene::Ref<ui::StateGroup> _adButtonStateGroup;

    int CellsCount() const { return static_cast<int>(_rewardViews.size()); }
    void SetButtonState(bool isNoAds);
    // A cell's share of the bar per reward taken.
    void SetUnlockedCount(int unlockedCount);
    // The amount (plain digits up to 999, a rank letter above), the cell's state and its mark.
    void SetRewardData(int index, int rewardCount, int unlockedCount);
    void SetRewardViewState(int index, EAdProgressiveRewardState state);
    void SetCheckState(int index, EAdProgressiveCheckState state);
    void SetProgressBarValue(float value);
    // A cell (with its mark) past the chain's list is hidden.
    void SetCellShown(int index, bool isShown);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void OnCloseButtonClick();
    void OnGetButtonClick();

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<AdOfferAcceptWithoutAdCmd>* _acceptWithoutAdCmd = nullptr;
    std::string _text;  // reused for the amounts
};

}  // namespace tapcast::features
