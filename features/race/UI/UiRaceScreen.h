#pragma once
// The race popup, laid out by phase (the start button in an offer, the keep-streaming button
// in a race, collect after a win, next-time after a loss; close in every phase). It shows the
// reward, the tug-of-war bar of both upgrade counts, the time until the race starts or ends
// (pulsed at every refresh, the stopwatches shaken every few refreshes), the versus picture
// pulsing while the race is offered or runs, and the winner grown and the loser shrunk once
// it is decided. Its buttons only add the race's commands and hide the popup.

#include <string>
#include <vector>

#include "features/race/Commands/RacePopupClosedCmd.h"
#include "features/race/Commands/RaceWonCollectRewardCmd.h"
#include "features/race/Commands/StartRaceCmd.h"
#include "features/race/UI/ERaceUiState.h"
#include "features/race/UI/UiRaceCharacterSpineAnimation.h"
#include "features/rewards/Services/SimpleRewardItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tween.h"
#include "ui/effects/FallingIconsManager.h"
#include "ui/flying/FlyingRewardItem.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"
#include "world/assets/WorldSpineMapAsset.h"
#include "world/person/WorldPerson.h"

namespace tapcast::features {

class RewardsIconAsset;

class UiRaceScreen final : public ui::UiScreenBase {
public:
    // The bar's full width in layout units and the least width either side keeps.
    static constexpr float kBarWidth = 813;
    static constexpr float kMinSideWidth = 150;
    static constexpr float kStartPulseScale = 1.1f;
    static constexpr float kStartPulseSecs = 1;
    static constexpr float kActivePulseScale = 1.18f;
    static constexpr float kActivePulseSecs = 0.75f;
    static constexpr float kTimerPulseScale = 1.02f;
    static constexpr float kTimerPulseSecs = 0.2f;
    static constexpr float kShakeDegrees = 5;
    static constexpr float kShakeSecs = 0.04f;
    static constexpr int kShakeLoops = 10;
    static constexpr int kShakeFrequencyMin = 5;
    static constexpr int kShakeFrequencyMax = 9;  // included
    static constexpr const char* kPrefixColor = "#000000";
    static constexpr const char* kTimeColor = "#FFFFFF";

    // What the popup shows of a race.
    struct Data {
        ERaceUiState State = ERaceUiState::Start;
        int PlayerUpgrades = 0;
        int BotUpgrades = 0;
        SimpleRewardItem Reward;
        std::string BotId;
        std::string BotName;
        std::string BotDifficulty;
        int BotUpgradesMax = 0;
        bool Debug = false;
        // The bot's skeleton and its four lists; none for a bot that is not configured.
        std::shared_ptr<const platform::skeleton::SkeletonAsset> BotSkeletonData;
        const std::vector<std::string>* BotStartAnimations = nullptr;
        const std::vector<std::string>* BotActiveRaceAnimations = nullptr;
        const std::vector<std::string>* BotWinAnimations = nullptr;
        const std::vector<std::string>* BotLoseAnimations = nullptr;
    };

    // Scene fields.
    platform::scene::Ref<ui::UiButton> _btn_start_race;
    platform::scene::Ref<ui::UiButton> _btn_active_race;
    platform::scene::Ref<ui::UiButton> _btn_win_race;
    platform::scene::Ref<ui::UiButton> _btn_lose_race;
    platform::scene::Ref<ui::UiButton> _closeButton;
    // Switched to the phase's index: which elements show in which phase is the layout's.
    platform::scene::Ref<ui::StateGroup> _buttonsStateGroup;
    platform::scene::Ref<platform::scene::SceneObject> _stopwatch_start_obj;
    platform::scene::Ref<platform::scene::SceneObject> _stopwatch_active_obj;
    platform::scene::Ref<platform::scene::SceneObject> _timer_start_race_obj;
    platform::scene::Ref<platform::scene::SceneObject> _timer_active_race_obj;
    platform::scene::Ref<ui::UiTimer> _timer_start_race;
    platform::scene::Ref<ui::UiTimer> _timer_active_race;
    platform::scene::Ref<platform::scene::Image> _reward_start_img;
    platform::scene::Ref<platform::scene::Image> _reward_active_img;
    platform::scene::Ref<platform::scene::Image> _reward_win_img;
    platform::scene::Ref<platform::scene::Label> _reward_start_txt;
    platform::scene::Ref<platform::scene::Label> _reward_active_txt;
    platform::scene::Ref<platform::scene::Label> _reward_win_txt;
    platform::scene::Ref<platform::scene::RectTransform> _playerUpgradesRT;
    platform::scene::Ref<platform::scene::RectTransform> _botUpgradesRT;
    platform::scene::Ref<platform::scene::Label> _playerUpgrades;
    platform::scene::Ref<platform::scene::Label> _botUpgrades;
    platform::scene::Ref<platform::scene::Image> _progressBar;
    platform::scene::Ref<platform::scene::RectTransform> _progressDividerRT;
    platform::scene::Ref<platform::scene::Image> vsImg;
    // The world's main character, whose worn items the popup's copy of it puts on.
    platform::scene::Ref<world::WorldPerson> _tobrinPerson;
    platform::scene::Ref<platform::skeleton::SkeletonGraphic> _playerUiSkeletonGraphic;
    platform::scene::Ref<platform::skeleton::SkeletonGraphic> _botUiSkeletonGraphic;
    platform::scene::Ref<UiRaceCharacterSpineAnimation> _tobrinSpineAnimation;
    platform::scene::Ref<UiRaceCharacterSpineAnimation> _botSpineAnimation;
    platform::scene::Ref<ui::FallingIconsManager> _fallingIconsManager;
    float scaleWinMultiplier = 1.1f;
    float scaleLoseMultiplier = 0.9f;
    platform::scene::Ref<platform::scene::SceneObject> _player_debug;
    platform::scene::Ref<platform::scene::SceneObject> _bot_debug;
    platform::scene::Ref<platform::scene::Label> debug_player_name;
    platform::scene::Ref<platform::scene::Label> debug_bot_id;
    platform::scene::Ref<platform::scene::Label> debug_bot_name;
    platform::scene::Ref<platform::scene::Label> debug_bot_diff;
    platform::scene::Ref<platform::scene::Label> debug_bot_upgrades;

    // The draws of the shake frequency; the shared stream unless a test seeds its own.
    void SetRandom(platform::Random& random) { _random = &random; }

    void SetData(const Data& data);
    void SetProgress(int playerUpgrades, int botUpgrades);
    void SetTimerUntilStart(float secs);
    void SetTimerUntilEnd(float secs);
    // The bar back to the layout's defaults.
    void Reset();
    // One item flying from the win reward's picture; the same list every call.
    const std::vector<ui::FlyingRewardItem>& GetFlyingRewardItems();
    void TogglePulse(bool on, float scale, float duration);
    void PulseTimer(platform::scene::SceneObject* timerObject);
    void ShakeStopwatch();
    // The world character's worn items, slot by slot (empty slots left out), and putting them
    // on the popup's copy (by name: the copy has the world character's slots) with one rebuild.
    // A pair the copy does not know is skipped with an error line.
    const std::vector<world::SlotAttPair>& GetCurrentAttachments(const world::WorldPerson& person);
    static void ApplyAttachmentsToTobrin(platform::skeleton::SkeletonGraphic& ui,
                                         const std::vector<world::SlotAttPair>& attachments);
    void SyncTobrinWorldToTobrinUI(const world::WorldPerson& person, platform::skeleton::SkeletonGraphic& ui);

    int ShakeCount() const { return shakeCount; }
    int ShakeFrequency() const { return shakeFrequency; }
    bool IsPulsing() const { return pulseTween.IsActive(); }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override;
    void OnPreShow() override;
    void OnPreHide() override;
    void OnDestroy() override;

private:
    // Asks the screen manager to hide the popup. Not named Hide: that is the manager's own
    // call on the screen, and overriding it would leave the popup up over the main screen.
    void AskToHide();
    void SetTimer(platform::scene::Ref<ui::UiTimer>& timer, platform::scene::Ref<platform::scene::SceneObject>& object,
                  float secs);
    void KillTweens();

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<StartRaceCmd>* _startRaceCmd = nullptr;
    plix::PlixSignal<RaceWonCollectRewardCmd>* _collectCmd = nullptr;
    plix::PlixSignal<RacePopupClosedCmd>* _popupClosedCmd = nullptr;
    const RewardsIconAsset* _rewardsSimpleAssets = nullptr;
    platform::Random* _random = &platform::Random::Shared();

    float _progressBar_fillAmount_default = 0;
    platform::scene::Vector2 _playerUpgradesRT_sizeDelta_default{};
    platform::scene::Vector2 _botUpgradesRT_sizeDelta_default{};
    platform::scene::Vector2 _progressDividerRT_anchoredPosition_default{};
    std::vector<ui::FlyingRewardItem> _flyingRewardItems;
    shell::ESimpleRewardItemType _rewardItemType = shell::ESimpleRewardItemType::Money;
    std::string _rewardItemSprite;
    platform::Tween pulseTween;
    platform::TweenEngine* _tweenEngine = nullptr;
    // The two characters' objects, scaled by the result.
    platform::scene::Ref<platform::scene::SceneObject> _player;
    platform::scene::Ref<platform::scene::SceneObject> _bot;
    std::vector<world::SlotAttPair> _attachments;
    platform::scene::Vector3 _playerBaseScale{1, 1, 1};
    platform::scene::Vector3 _botBaseScale{1, 1, 1};
    int shakeCount = 0;
    int shakeFrequency = kShakeFrequencyMin;
};

}  // namespace tapcast::features
