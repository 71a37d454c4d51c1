/*
 * Fills the competition popup's labels, images, timers and state groups from the data handed in,
 * and turns button taps into signals. InitScreen has to run first, because the tap callbacks and
 * the drawing code use the signal and asset pointers it stores. SetData then picks the view and
 * records the state and competition id, which decide when place rewards go to the leaderboard. The
 * end view also keeps its rewards and their types, so that GetFlyingRewardItems can later pair
 * each shown image with its type. A missing label, image or timer is skipped and the rest is still
 * drawn.
 */
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"

#include <functional>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/scene/RectTransform.h"
#include "ui/widgets/UiPulse.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;

// A button absent from the scene is passed over, so the other buttons still get their handlers.
void Bind(platform::scene::Ref<ui::UiButton>& button, shell::IContextForUi& context, std::function<void()> onClick) {
    ui::UiButton* b = button.Get();
    if (b == nullptr) return;
    b->Init(context);
    b->UpdateOnClick(std::move(onClick));
}

}  // namespace

// The last digit picks the suffix unless the last two digits are 11 to 13: 112 leaves 12 and keeps
// TH, while 122 leaves 22, then 2, and gets ND. Zero also gets TH.
std::string UiStreamerCompetitionScreen::PlaceText(int place) {
    const int lastTwo = place % 100;
    const int last = place % 10;
    const char* suffix = "TH";
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) suffix = "ST";
        else if (last == 2) suffix = "ND";
        else if (last == 3) suffix = "RD";
    }
    return std::to_string(place) + "<sup>" + suffix + "</sup>";
}

void UiStreamerCompetitionScreen::InitScreen(shell::IContextForUi& context) {
    PlixLogger::Verb(ELogTag::Competition, "UiStreamerCompetitionScreen::InitScreen");
    plix::PlixSignalsContext& signals = context.PlixSignals();
    // Plain pointers to signals this screen does not own. The tap callbacks use them without a
    // null check, so they must be set before a tap can arrive.
    _screenHideCmd = &signals.Get<shell::ScreenHideCmd>();
    _startCompetitionCmd = &signals.Get<StartCompetitionCmd>();
    _endCollectRewardCmd = &signals.Get<CompetitionEndCollectRewardCmd>();
    // Borrowed from the context's assets, which must outlive their use here. SetReward copes with
    // null reward sprites by clearing the icon.
    _rewardsSimpleAssets = context.Assets().RewardsSprites.get();
    _streamerCompetitionAssets = context.Assets().StreamerCompetitionAssets.get();
    // The end view shows at most two rewards, and clear() keeps the capacity, so the list never
    // has to grow.
    _flyingRewardItems.reserve(2);
    InitializeButtons(context);
    InitializeTimers(context);
    if (UiLeaderboardController* list = _leaderboardController.Get()) list->Init(&context);
    // Matches the initial value of _currentState, so the group and the field agree before the
    // first SetData.
    if (ui::StateGroup* group = _windowStateGroup.Get()) group->SetState(static_cast<int>(ECompetitionUiState::Start));
    if (ui::StateGroup* group = _rewardsStateGroup.Get()) group->SetState(static_cast<int>(ECompetitionUiRewardsState::One));
}

void UiStreamerCompetitionScreen::FreeScreen() { PlixLogger::Verb(ELogTag::Competition, "UiStreamerCompetitionScreen::FreeScreen"); }

void UiStreamerCompetitionScreen::InitializeButtons(shell::IContextForUi& context) {
    // The handlers capture the raw this pointer, so the screen must outlive them.
    Bind(_btnStart, context, [this] { _startCompetitionCmd->Add(); });
    // Copied into both end view buttons, so a change here alters both. The leaderboard's close
    // button has its own handler because it must hide without collecting.
    const auto claim = [this] {
        _endCollectRewardCmd->Add();
        HideSelf();
    };
    Bind(_btnClaim, context, claim);
    Bind(_closeBtnLeaderboard, context, [this] { HideSelf(); });
    Bind(_closeBtnEndScreen, context, claim);
}

void UiStreamerCompetitionScreen::InitializeTimers(shell::IContextForUi& context) {
    const bool animated = context.Assets().UseAnimatedTimers;
    if (ui::UiTimer* timer = _timerStart.Get())
        timer->Init(animated, shell::LocalizationHelper::GetString("donate_offer_timer_prefix"));
    if (ui::UiTimer* timer = _timerActive.Get()) timer->Init(animated, shell::LocalizationHelper::GetString("race_you_have") + " ");
}

void UiStreamerCompetitionScreen::HideSelf() {
    // Only files a request naming this screen's type; the hiding itself is left to whoever handles
    // the command.
    _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiStreamerCompetitionScreen>();
}

void UiStreamerCompetitionScreen::SetData(ECompetitionUiState state, int playerPosition, float playerProgress,
                                          const std::vector<SimpleRewardItem>& playerRewards,
                                          const std::vector<shell::CompetitorData>& competitors, int competitionID,
                                          bool showDebug, bool autoScroll, const RewardItemsMap* leaderboardRewardsMap) {
    PlixLogger::Verb(ELogTag::Competition, "UiStreamerCompetitionScreen::SetData : state={0}", plix::EnumToString(state));
    if (ui::StateGroup* group = _windowStateGroup.Get()) group->SetState(static_cast<int>(state));
    // UpdateRewardsMap reads this to drop maps that come while another view is set.
    _currentState = state;
    UiLeaderboardController* list = _leaderboardController.Get();
    switch (state) {
        case ECompetitionUiState::End:
            UpdateEndScreenData(playerPosition, playerProgress, playerRewards);
            if (list != nullptr) list->ResetLeaderboard();
            break;
        case ECompetitionUiState::Active:
            // Place rewards are set when the id changes: going from -1 to 7 sets them, and a
            // second call with 7 goes straight to UpdateLeaderboard. New rewards for the same
            // competition come through UpdateRewardsMap.
            if (competitionID != _currentCompetitionId) {
                _currentCompetitionId = competitionID;
                if (list != nullptr && leaderboardRewardsMap != nullptr) {
                    list->InitializePositionRewards(leaderboardRewardsMap, _rewardsSimpleAssets);
                    list->SetStreamerCompetitionAssets(_streamerCompetitionAssets);
                }
            }
            if (list != nullptr) list->UpdateLeaderboard(&competitors, autoScroll, showDebug);
            break;
        // Nothing to fill in here: this view's time comes from SetTimerUntilEnd.
        case ECompetitionUiState::Start:
            break;
    }
}

void UiStreamerCompetitionScreen::UpdateEndScreenData(int playerPosition, float playerProgress,
                                                      const std::vector<SimpleRewardItem>& rewards) {
    if (platform::scene::Label* l = _completePlaceTxt.Get()) l->SetText(PlaceText(playerPosition));
    if (platform::scene::Label* l = _completeSubsTxt.Get())
        l->SetText(std::string(shell::StrHelper::SubsIcon) + shell::StrNumbExtension::StrNumb(playerProgress, 1, true));
    // Kept as a copy because GetFlyingRewardItems runs later and uses the count to choose the
    // images, by the same sizes as the branches below.
    _endScreenRewardItems = rewards;
    if (rewards.size() == 2) SetupDoubleRewards(rewards[0], rewards[1]);
    else if (rewards.size() == 1) SetupSingleReward(rewards[0]);
    else ClearRewards();  // no prize: nothing of an earlier competition's stays promised
}

// A null reward empties both the icon and the text. With a reward but no sprite assets, only the
// icon is emptied and the text is still shown.
void UiStreamerCompetitionScreen::SetReward(platform::scene::Ref<platform::scene::Image>& image,
                                            platform::scene::Ref<platform::scene::Label>& text, const SimpleRewardItem* reward) {
    if (platform::scene::Image* i = image.Get())
        i->SetSprite(reward != nullptr && _rewardsSimpleAssets != nullptr ? _rewardsSimpleAssets->GetIcon(reward->RewardType)
                                                                           : std::string());
    if (platform::scene::Label* l = text.Get()) l->SetText(reward != nullptr ? reward->RewardText : std::string());
}

void UiStreamerCompetitionScreen::SetupSingleReward(const SimpleRewardItem& reward) {
    if (ui::StateGroup* group = _rewardsStateGroup.Get()) group->SetState(static_cast<int>(ECompetitionUiRewardsState::One));
    SetReward(_rewardEndImg_1, _rewardEndTxt_1, &reward);
    // Stored apart from the image, because the flying item needs the type as well as the sprite.
    _rewardItemType_1 = reward.RewardType;
}

// The order matters: reward1 takes the first image and type slot, and is also the first flying
// item.
void UiStreamerCompetitionScreen::SetupDoubleRewards(const SimpleRewardItem& reward1, const SimpleRewardItem& reward2) {
    if (ui::StateGroup* group = _rewardsStateGroup.Get()) group->SetState(static_cast<int>(ECompetitionUiRewardsState::Two));
    SetReward(_rewardEndImg_2_1, _rewardEndTxt_2_1, &reward1);
    SetReward(_rewardEndImg_2_2, _rewardEndTxt_2_2, &reward2);
    _rewardItemType_2_1 = reward1.RewardType;
    _rewardItemType_2_2 = reward2.RewardType;
}

// Empties the slots of both layouts, since the rewards group keeps its last state and either
// layout may be the one showing.
void UiStreamerCompetitionScreen::ClearRewards() {
    SetReward(_rewardEndImg_1, _rewardEndTxt_1, nullptr);
    SetReward(_rewardEndImg_2_1, _rewardEndTxt_2_1, nullptr);
    SetReward(_rewardEndImg_2_2, _rewardEndTxt_2_2, nullptr);
}

// A map that arrives outside the active view is dropped, not stored for later.
void UiStreamerCompetitionScreen::UpdateRewardsMap(const RewardItemsMap* leaderboardRewardsMap) {
    if (leaderboardRewardsMap == nullptr || _currentState != ECompetitionUiState::Active) return;
    if (UiLeaderboardController* list = _leaderboardController.Get())
        list->InitializePositionRewards(leaderboardRewardsMap, _rewardsSimpleAssets);
}

// Sets both timers whatever the view, so the time is already right when the view changes.
void UiStreamerCompetitionScreen::SetTimerUntilEnd(float secsLeft) {
    if (ui::UiTimer* timer = _timerStart.Get()) timer->ChangeTo(secsLeft, true, kPrefixColor, kTimeColor);
    if (ui::UiTimer* timer = _timerActive.Get()) timer->ChangeTo(secsLeft, true, kPrefixColor, kTimeColor);
    PulseTimer(_timerActiveObj.Get());
}

void UiStreamerCompetitionScreen::PulseTimer(platform::scene::SceneObject* object) {
    ui::PulseScale(object, kTimerPulseScale, kTimerPulseSecs);
}

// Rebuilds the member list and returns a reference to it, so the next call overwrites what the
// caller holds. Positions and sprites are read at the time of the call, so SetData must have drawn
// the end view first.
const std::vector<ui::FlyingRewardItem>& UiStreamerCompetitionScreen::GetFlyingRewardItems() {
    _flyingRewardItems.clear();
    if (_endScreenRewardItems.size() == 1) {
        AddFlyingRewardItem(_rewardEndImg_1.Get(), _rewardItemType_1);
    } else if (_endScreenRewardItems.size() == 2) {
        AddFlyingRewardItem(_rewardEndImg_2_1.Get(), _rewardItemType_2_1);
        AddFlyingRewardItem(_rewardEndImg_2_2.Get(), _rewardItemType_2_2);
    }
    return _flyingRewardItems;
}

void UiStreamerCompetitionScreen::AddFlyingRewardItem(platform::scene::Image* sourceImage, shell::ESimpleRewardItemType rewardType) {
    // A missing image adds no item, so the list can be shorter than the rewards.
    if (sourceImage == nullptr) return;
    ui::FlyingRewardItem& item = _flyingRewardItems.emplace_back();
    item.SourcePos = sourceImage->Owner().GetTransform().Position();
    // Without a RectTransform the corners keep their default value and only the position is set.
    if (platform::scene::RectTransform* rt = sourceImage->Owner().GetRectTransform()) item.SourceCorners = rt->GetWorldCorners();
    item.Sprite = sourceImage->Sprite();
    item.Type = rewardType;
}

}  // namespace tapcast::features
