#pragma once
// The streamer competition popup: the start view (time left and the start button), the
// active view (the leaderboard and the time left) and the end view (the final place, the
// subscribers gained and the rewards to claim). Its buttons only add the competition's
// commands and hide the popup; closing the end view claims like the claim button.

#include <map>
#include <string>
#include <vector>

#include "features/rewards/Services/SimpleRewardItem.h"
#include "features/streamer-competition/Commands/CompetitionEndCollectRewardCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/streamer-competition/UI/ECompetitionUiRewardsState.h"
#include "features/streamer-competition/UI/ECompetitionUiState.h"
#include "features/streamer-competition/UI/UiLeaderboardController.h"
#include "game/shell/assets/ESimpleRewardItemType.h"
#include "game/shell/models/ModelStreamerCompetition.h"
#include "ui/flying/FlyingRewardItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class RewardsIconAsset;
class StreamerCompetitionAssets;

class UiStreamerCompetitionScreen : public ui::UiScreenBase {
public:
    using RewardItemsMap = std::map<int, std::vector<SimpleRewardItem>>;

    static constexpr float kTimerPulseScale = 1.02f;
    static constexpr float kTimerPulseSecs = 0.2f;
    static constexpr const char* kPrefixColor = "#000000";
    static constexpr const char* kTimeColor = "#FFFFFF";

    // Scene fields.
    platform::scene::Ref<ui::StateGroup> _windowStateGroup;   // the views, by ECompetitionUiState
    platform::scene::Ref<ui::StateGroup> _rewardsStateGroup;  // the end view's rewards, by ECompetitionUiRewardsState
    platform::scene::Ref<UiLeaderboardController> _leaderboardController;
    platform::scene::Ref<platform::scene::SceneObject> _timerStartObj;
    platform::scene::Ref<platform::scene::SceneObject> _timerActiveObj;
    platform::scene::Ref<ui::UiTimer> _timerStart;
    platform::scene::Ref<ui::UiTimer> _timerActive;
    platform::scene::Ref<ui::UiButton> _btnStart;
    platform::scene::Ref<ui::UiButton> _btnClaim;
    platform::scene::Ref<ui::UiButton> _closeBtnLeaderboard;
    platform::scene::Ref<ui::UiButton> _closeBtnEndScreen;
    platform::scene::Ref<platform::scene::Image> _rewardEndImg_1;
    platform::scene::Ref<platform::scene::Image> _rewardEndImg_2_1;
    platform::scene::Ref<platform::scene::Image> _rewardEndImg_2_2;
    platform::scene::Ref<platform::scene::Label> _rewardEndTxt_1;
    platform::scene::Ref<platform::scene::Label> _rewardEndTxt_2_1;
    platform::scene::Ref<platform::scene::Label> _rewardEndTxt_2_2;
    platform::scene::Ref<platform::scene::Label> _completePlaceTxt;
    platform::scene::Ref<platform::scene::Label> _completeSubsTxt;

    // Draws the view of `state` from the competition's data.
    void SetData(ECompetitionUiState state, int playerPosition, float playerProgress,
                 const std::vector<SimpleRewardItem>& playerRewards, const std::vector<shell::CompetitorData>& competitors,
                 int competitionID, bool showDebug, bool autoScroll, const RewardItemsMap* leaderboardRewardsMap);
    // New place rewards for the leaderboard, while the active view is set.
    void UpdateRewardsMap(const RewardItemsMap* leaderboardRewardsMap);
    // Both timers to the seconds left, and a pulse of the active one.
    void SetTimerUntilEnd(float secsLeft);
    // The end view's rewards as flying items; the same list every call.
    const std::vector<ui::FlyingRewardItem>& GetFlyingRewardItems();
    void PulseTimer(platform::scene::SceneObject* object);

    ECompetitionUiState CurrentState() const { return _currentState; }
    int CurrentCompetitionId() const { return _currentCompetitionId; }
    // "1<sup>ST</sup>", "2<sup>ND</sup>", "11<sup>TH</sup>", "23<sup>RD</sup>".
    static std::string PlaceText(int place);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override;
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    void InitializeButtons(shell::IContextForUi& context);
    void InitializeTimers(shell::IContextForUi& context);
    void HideSelf();
    void UpdateEndScreenData(int playerPosition, float playerProgress, const std::vector<SimpleRewardItem>& rewards);
    void SetupSingleReward(const SimpleRewardItem& reward);
    void SetupDoubleRewards(const SimpleRewardItem& reward1, const SimpleRewardItem& reward2);
    void ClearRewards();
    void SetReward(platform::scene::Ref<platform::scene::Image>& image, platform::scene::Ref<platform::scene::Label>& text,
                   const SimpleRewardItem* reward);
    void AddFlyingRewardItem(platform::scene::Image* sourceImage, shell::ESimpleRewardItemType rewardType);

    plix::PlixSignal<shell::ScreenHideCmd>* _screenHideCmd = nullptr;
    plix::PlixSignal<StartCompetitionCmd>* _startCompetitionCmd = nullptr;
    plix::PlixSignal<CompetitionEndCollectRewardCmd>* _endCollectRewardCmd = nullptr;
    std::vector<ui::FlyingRewardItem> _flyingRewardItems;
    std::vector<SimpleRewardItem> _endScreenRewardItems;
    shell::ESimpleRewardItemType _rewardItemType_1 = shell::ESimpleRewardItemType::Money;
    shell::ESimpleRewardItemType _rewardItemType_2_1 = shell::ESimpleRewardItemType::Money;
    shell::ESimpleRewardItemType _rewardItemType_2_2 = shell::ESimpleRewardItemType::Money;
    const RewardsIconAsset* _rewardsSimpleAssets = nullptr;
    const StreamerCompetitionAssets* _streamerCompetitionAssets = nullptr;
    int _currentCompetitionId = -1;
    ECompetitionUiState _currentState = ECompetitionUiState::Start;
};

}  // namespace tapcast::features
