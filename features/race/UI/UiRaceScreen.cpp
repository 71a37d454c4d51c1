/*
 * Draws the race popup and turns its button taps into commands. InitScreen has to run first: it
 * fetches the command pools, wires the buttons and records the layout and scales that later
 * drawing starts from. SetData then draws the whole popup, SetProgress only the bar, and the two
 * timer setters the clocks. A tap does not change the drawing itself; it adds a command, and the
 * result comes back through a later SetData. Scene references may be empty, in which case the part
 * concerned is skipped.
 */
#include "features/race/UI/UiRaceScreen.h"

#include <algorithm>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"
#include "ui/widgets/UiPulse.h"

namespace tapcast::features {

namespace {

// A scene without this button is accepted: its action is then never wired.
void Bind(platform::scene::Ref<ui::UiButton>& button, shell::IContextForUi& context, std::function<void()> onClick) {
    ui::UiButton* b = button.Get();
    if (b == nullptr) return;
    b->Init(context);
    b->UpdateOnClick(std::move(onClick));
}

void SetText(platform::scene::Ref<platform::scene::Label>& label, std::string text) {
    if (platform::scene::Label* l = label.Get()) l->SetText(std::move(text));
}

void SetSprite(platform::scene::Ref<platform::scene::Image>& image, const std::string& sprite) {
    if (platform::scene::Image* i = image.Get()) i->SetSprite(sprite);
}

void SetScale(platform::scene::Ref<platform::scene::SceneObject>& object, platform::scene::Vector3 scale) {
    if (platform::scene::SceneObject* o = object.Get()) o->GetTransform().SetLocalScale(scale);
}

}  // namespace

void UiRaceScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixLogger::Verb(plix::ELogTag::Race, "UiRaceScreen:: InitScreen");
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    _startRaceCmd = &signals.Get<StartRaceCmd>();
    _collectCmd = &signals.Get<RaceWonCollectRewardCmd>();
    _popupClosedCmd = &signals.Get<RacePopupClosedCmd>();
    _rewardsSimpleAssets = context.Assets().RewardsSprites.get();
    // The close and lose buttons hide the popup and also report it closed. The active race button
    // only hides it, and the start button leaves it up, to be redrawn when the race changes state.
    Bind(_closeButton, context, [this] {
        AskToHide();
        _popupClosedCmd->Add();
    });
    Bind(_btn_start_race, context, [this] { _startRaceCmd->Add(); });
    Bind(_btn_active_race, context, [this] { AskToHide(); });
    // The reward is asked for only from this button; closing the won race with the close button
    // sends no collect command.
    Bind(_btn_win_race, context, [this] {
        _collectCmd->Add();
        AskToHide();
    });
    Bind(_btn_lose_race, context, [this] {
        AskToHide();
        _popupClosedCmd->Add();
    });
    // These values must be read before SetProgress first resizes the bar, since Reset puts the bar
    // back to them.
    if (platform::scene::Image* bar = _progressBar.Get()) _progressBar_fillAmount_default = bar->FillAmount();
    if (_playerUpgradesRT) _playerUpgradesRT_sizeDelta_default = _playerUpgradesRT->SizeDelta();
    if (_botUpgradesRT) _botUpgradesRT_sizeDelta_default = _botUpgradesRT->SizeDelta();
    if (_progressDividerRT) _progressDividerRT_anchoredPosition_default = _progressDividerRT->AnchoredPosition();
    const std::string prefix = shell::LocalizationHelper::GetString("race_you_have") + " ";
    for (ui::UiTimer* timer : {_timer_start_race.Get(), _timer_active_race.Get()})
        if (timer != nullptr) timer->Init(context.Assets().UseAnimatedTimers, prefix);
    // Index 0 is the Start layout, shown until the first SetData.
    if (ui::StateGroup* group = _buttonsStateGroup.Get()) group->SetState(0);
    SetText(debug_player_name, "Tobrin");
    if (_playerUiSkeletonGraphic) _player = &_playerUiSkeletonGraphic->Owner();
    if (_botUiSkeletonGraphic) _bot = &_botUiSkeletonGraphic->Owner();
    // Kept so that the win and lose multipliers apply to the original scale; multiplying the
    // current scale would compound at each redraw.
    if (_player) _playerBaseScale = _player->GetTransform().LocalScale();
    if (_bot) _botBaseScale = _bot->GetTransform().LocalScale();
    // The integer upper bound is excluded, so the added one lets kShakeFrequencyMax itself come
    // up. ShakeStopwatch takes a remainder by this number, so it must not be zero.
    shakeFrequency = _random->Range(kShakeFrequencyMin, kShakeFrequencyMax + 1);
}

void UiRaceScreen::FreeScreen() {
    plix::PlixLogger::Verb(plix::ELogTag::Race, "UiRaceScreen:: FreeScreen");
    KillTweens();
}

void UiRaceScreen::OnPreShow() {
    // Done at each showing and not in SetData, so the popup's character follows clothes changed
    // between two openings.
    if (_tobrinPerson && _playerUiSkeletonGraphic)
        ApplyAttachmentsToTobrin(*_playerUiSkeletonGraphic, GetCurrentAttachments(*_tobrinPerson));
    if (ui::FallingIconsManager* icons = _fallingIconsManager.Get()) icons->StartEffect();
}

void UiRaceScreen::OnPreHide() {
    plix::PlixLogger::Verb(plix::ELogTag::Race, "UiRaceScreen:: OnPreHide");
    if (ui::FallingIconsManager* icons = _fallingIconsManager.Get()) icons->StopEffect();
}

// Returns the member list, which the next call clears and refills; a caller that needs the pairs
// for longer must copy them.
const std::vector<world::SlotAttPair>& UiRaceScreen::GetCurrentAttachments(const world::WorldPerson& person) {
    _attachments.clear();
    // What the world character wears now: its skeleton's slots, in the skeleton's order.
    const platform::skeleton::SkeletonPlayer* skeleton = person.GetSkeletonAnimation();
    if (skeleton == nullptr) return _attachments;
    for (const platform::skeleton::SkeletonSlotView& view : skeleton->Slots().All())
        if (!view.attachment.empty()) _attachments.push_back({std::string(view.attachment), std::string(view.slot)});
    return _attachments;
}

void UiRaceScreen::ApplyAttachmentsToTobrin(platform::skeleton::SkeletonGraphic& ui,
                                            const std::vector<world::SlotAttPair>& attachments) {
    // The try is inside the loop, so a slot or attachment the popup's skeleton lacks is logged and
    // the remaining pairs are still applied.
    for (const world::SlotAttPair& pair : attachments) {
        try {
            ui.SetAttachment(pair.Slot, pair.Att);
        } catch (const std::out_of_range& e) {
            plix::PlixLogger::Err(plix::ELogTag::Race, "UiRaceScreen:: the popup's character cannot wear it: {0}", e.what());
        }
    }
    // Rebuilt once after all the pairs, not once for each.
    ui.RebuildMesh();
}

void UiRaceScreen::SyncTobrinWorldToTobrinUI(const world::WorldPerson& person, platform::skeleton::SkeletonGraphic& ui) {
    ApplyAttachmentsToTobrin(ui, GetCurrentAttachments(person));
}

// Destruction may come with or without FreeScreen before it. Killing twice does no harm, because
// KillTweens empties the handle.
void UiRaceScreen::OnDestroy() {
    KillTweens();
    UiScreenBase::OnDestroy();
}

void UiRaceScreen::KillTweens() {
    // The handle belongs to the engine that made the tween. If that engine is no longer the
    // current one, the handle is only dropped; the stored pointer is compared and never followed.
    if (_tweenEngine != nullptr && platform::TweenEngine::Current() == _tweenEngine) pulseTween.Kill();
    pulseTween = {};
}

// Only asks: the popup stays up until the command is handled, so code after this call still runs
// with it showing.
void UiRaceScreen::AskToHide() { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiRaceScreen>(); }

// The order matters. The bot's skeleton and lists are replaced first, then the phase layout and
// scales are set, and the animation loops start last, so that they pick from the new lists on the
// new skeleton.
void UiRaceScreen::SetData(const Data& data) {
    plix::PlixLogger::Verb(plix::ELogTag::Race, "UiRaceScreen:: SetData: state = {0}", plix::EnumToString(data.State));
    static const std::string kNoSprite;
    const std::string& sprite =
        _rewardsSimpleAssets != nullptr ? _rewardsSimpleAssets->GetIcon(data.Reward.RewardType) : kNoSprite;
    SetSprite(_reward_win_img, sprite);
    SetSprite(_reward_active_img, sprite);
    SetSprite(_reward_start_img, sprite);
    SetText(_reward_win_txt, data.Reward.RewardText);
    SetText(_reward_active_txt, data.Reward.RewardText);
    SetText(_reward_start_txt, data.Reward.RewardText);
    // Compared first, so a redraw with the same bot leaves its running animation alone.
    if (platform::skeleton::SkeletonGraphic* bot = _botUiSkeletonGraphic.Get();
        bot != nullptr && bot->SkeletonData() != data.BotSkeletonData) {
        bot->SetSkeletonData(data.BotSkeletonData);
        // The tracks still refer to animations of the old skeleton. They are cleared, then the
        // pose is reset, applied without advancing time and built into the mesh, so no frame shows
        // the old shape.
        bot->ClearTracks();
        bot->SetToSetupPose();
        bot->Update(0);
        bot->RebuildMesh();
        // Stopping also forgets the phase. Otherwise StartAnimationLoop below would see the same
        // phase and keep the loop picked for the old skeleton.
        if (_botSpineAnimation) _botSpineAnimation->StopAnimationLoop();
    }
    if (UiRaceCharacterSpineAnimation* anim = _botSpineAnimation.Get()) {
        static const std::vector<std::string> kNone;
        // A missing list counts as an empty one, so the previous bot's names do not stay behind. A
        // loop already running holds its own copy and is not disturbed by the change.
        const auto hand = [](std::vector<std::string>& there, const std::vector<std::string>* list) {
            const std::vector<std::string>& given = list != nullptr ? *list : kNone;
            if (there != given) there = given;
        };
        hand(anim->startAnimations, data.BotStartAnimations);
        hand(anim->activeRaceAnimations, data.BotActiveRaceAnimations);
        hand(anim->winAnimations, data.BotWinAnimations);
        hand(anim->loseAnimations, data.BotLoseAnimations);
    }
    // The enum value is used as the group's index: Start 0, ActiveRace 1, Win 2, Lose 3.
    // Renumbering the enum would show the wrong buttons.
    if (ui::StateGroup* group = _buttonsStateGroup.Get()) group->SetState(static_cast<int>(data.State));
    switch (data.State) {
        case ERaceUiState::Start:
        case ERaceUiState::ActiveRace: {
            const bool start = data.State == ERaceUiState::Start;
            TogglePulse(true, start ? kStartPulseScale : kActivePulseScale, start ? kStartPulseSecs : kActivePulseSecs);
            SetScale(_player, _playerBaseScale);
            SetScale(_bot, _botBaseScale);
            break;
        }
        case ERaceUiState::Win:
            // The scale and duration are not read when the pulse is switched off.
            TogglePulse(false, 0, 0);
            SetScale(_player, _playerBaseScale * scaleWinMultiplier);
            // Win and Lose speak of the player's result, so the bot takes the opposite multiplier.
            SetScale(_bot, _botBaseScale * scaleLoseMultiplier);
            break;
        case ERaceUiState::Lose:
            TogglePulse(false, 0, 0);
            SetScale(_player, _playerBaseScale * scaleLoseMultiplier);
            SetScale(_bot, _botBaseScale * scaleWinMultiplier);
            break;
    }
    // Remembered for GetFlyingRewardItems, which is called later, when the reward has been
    // applied.
    _rewardItemType = data.Reward.RewardType;
    _rewardItemSprite = _reward_start_img ? _reward_start_img->Sprite() : sprite;
    // Comes after any Reset made by the caller, so the counts in the data decide the final bar.
    SetProgress(data.PlayerUpgrades, data.BotUpgrades);
    if (_tobrinSpineAnimation) _tobrinSpineAnimation->StartAnimationLoop(data.State, true);
    if (_botSpineAnimation) _botSpineAnimation->StartAnimationLoop(data.State, false);
    if (data.Debug) {
        SetText(debug_bot_id, data.BotId);
        SetText(debug_bot_name, data.BotName);
        SetText(debug_bot_diff, data.BotDifficulty);
        SetText(debug_bot_upgrades, std::to_string(data.BotUpgradesMax));
        if (_player_debug) _player_debug->SetActive(true);
        if (_bot_debug) _bot_debug->SetActive(true);
    }
}

// Splits kBarWidth by each side's share of the upgrades: 3 against 1 gives the player three
// quarters. Each side is then held to at least kMinSideWidth, and what this adds is taken from the
// other side, so the two widths still sum to kBarWidth.
void UiRaceScreen::SetProgress(int playerUpgrades, int botUpgrades) {
    SetText(_playerUpgrades, std::to_string(playerUpgrades));
    SetText(_botUpgrades, std::to_string(botUpgrades));
    const int total = playerUpgrades + botUpgrades;
    // With no upgrades on either side there is no share to compute, and dividing by zero is
    // avoided by using the width recorded in InitScreen.
    const float p = total > 0 ? static_cast<float>(playerUpgrades) / static_cast<float>(total) * kBarWidth
                              : _playerUpgradesRT_sizeDelta_default.x;
    float left = std::max(p, kMinSideWidth);
    float right = std::max(kBarWidth - p, kMinSideWidth);
    const float excess = left + right - kBarWidth;
    if (excess > 0) {
        // The side that is ahead gives way, as it has the room. At 9 against 0 the player starts
        // with the full width, the bot is raised to kMinSideWidth, and the player gives up exactly
        // that much.
        if (playerUpgrades > botUpgrades)
            left -= excess;
        else
            right -= excess;
    }
    // The fill, both widths and the divider all use the adjusted values, so the divider stands
    // where the two sides meet.
    if (platform::scene::Image* bar = _progressBar.Get()) bar->SetFillAmount(left / kBarWidth);
    if (platform::scene::RectTransform* rt = _playerUpgradesRT.Get()) rt->SetSizeDelta({left, rt->SizeDelta().y});
    if (platform::scene::RectTransform* rt = _botUpgradesRT.Get()) rt->SetSizeDelta({right, rt->SizeDelta().y});
    if (platform::scene::RectTransform* rt = _progressDividerRT.Get()) rt->SetAnchoredPositionX(left);
}

void UiRaceScreen::SetTimerUntilStart(float secs) { SetTimer(_timer_start_race, _timer_start_race_obj, secs); }

void UiRaceScreen::SetTimerUntilEnd(float secs) { SetTimer(_timer_active_race, _timer_active_race_obj, secs); }

// Setting a time also pulses the timer and counts towards the stopwatch shake, so extra calls make
// the shake come sooner.
void UiRaceScreen::SetTimer(platform::scene::Ref<ui::UiTimer>& timer,
                            platform::scene::Ref<platform::scene::SceneObject>& object, float secs) {
    if (ui::UiTimer* t = timer.Get()) t->ChangeTo(secs, true, kPrefixColor, kTimeColor);
    PulseTimer(object.Get());
    ShakeStopwatch();
}

// Restores only the bar's geometry; the upgrade texts and the phase layout stay until the next
// SetData.
void UiRaceScreen::Reset() {
    if (platform::scene::Image* bar = _progressBar.Get()) bar->SetFillAmount(_progressBar_fillAmount_default);
    if (_playerUpgradesRT) _playerUpgradesRT->SetSizeDelta(_playerUpgradesRT_sizeDelta_default);
    if (_botUpgradesRT) _botUpgradesRT->SetSizeDelta(_botUpgradesRT_sizeDelta_default);
    if (_progressDividerRT) _progressDividerRT->SetAnchoredPosition(_progressDividerRT_anchoredPosition_default);
}

// Refills and returns one member list holding a single item, so the reference shows new contents
// after the next call.
const std::vector<ui::FlyingRewardItem>& UiRaceScreen::GetFlyingRewardItems() {
    _flyingRewardItems.clear();
    ui::FlyingRewardItem& item = _flyingRewardItems.emplace_back();
    // Without the win image the item still carries its sprite and type, but its source position
    // and corners keep their defaults.
    if (platform::scene::Image* image = _reward_win_img.Get()) {
        platform::scene::SceneObject& object = image->Owner();
        item.SourcePos = object.GetTransform().Position();
        if (platform::scene::RectTransform* rt = object.GetRectTransform()) item.SourceCorners = rt->GetWorldCorners();
    }
    item.Sprite = _rewardItemSprite;
    item.Type = _rewardItemType;
    return _flyingRewardItems;
}

void UiRaceScreen::TogglePulse(bool on, float scale, float duration) {
    if (!on) {
        // With no pulse running, the image's scale is left untouched.
        if (!pulseTween.IsActive()) return;
        pulseTween.Kill();
        pulseTween = {};
        // Killing the tween leaves the scale wherever the swing had reached, so it is put back by
        // hand.
        if (vsImg) vsImg->Owner().GetTransform().SetLocalScale(1.0f);
        return;
    }
    // The old tween goes first, or two tweens would write the same scale with different targets.
    if (pulseTween.IsActive()) pulseTween.Kill();
    if (!vsImg) return;
    platform::TweenEngine* current = platform::TweenEngine::Current();
    if (current == nullptr) return;
    platform::TweenEngine& engine = *current;
    // Noted for KillTweens, which must know which engine the handle came from.
    _tweenEngine = &engine;
    pulseTween = engine.To(platform::LocalScaleOf(vsImg->Owner().GetTransform()), scale, duration)
                     .SetLoops(platform::kInfiniteLoops, platform::LoopType::Yoyo)
                     .SetEase(platform::Ease::InOutSine);
}

void UiRaceScreen::PulseTimer(platform::scene::SceneObject* timerObject) {
    ui::PulseScale(timerObject, kTimerPulseScale, kTimerPulseSecs);
}

// Shakes only at multiples of shakeFrequency. With a frequency of 6 and two timer calls in one
// refresh, the shake comes at the third refresh.
void UiRaceScreen::ShakeStopwatch() {
    ++shakeCount;
    if (shakeCount % shakeFrequency != 0) return;
    platform::TweenEngine* current = platform::TweenEngine::Current();
    // Returning here leaves the count as it is, so the next try comes at the following multiple.
    if (current == nullptr) return;
    platform::TweenEngine& engine = *current;
    // Both stopwatches are turned whatever the phase, since this method does not know which layout
    // is showing.
    for (platform::scene::SceneObject* stopwatch : {_stopwatch_start_obj.Get(), _stopwatch_active_obj.Get()}) {
        if (stopwatch == nullptr) continue;
        engine.Rotate(platform::LocalRotationZOf(stopwatch->GetTransform()), kShakeDegrees, kShakeSecs,
                      platform::RotateMode::Relative)
            .SetLoops(kShakeLoops, platform::LoopType::Yoyo)
            .SetEase(platform::Ease::InOutSine);
    }
    // The count starts again with a newly drawn frequency, so the gaps between shakes vary.
    shakeCount = 0;
    shakeFrequency = _random->Range(kShakeFrequencyMin, kShakeFrequencyMax + 1);
}

}  // namespace tapcast::features
