/*
 * Keeps a list of rows in step with the competitors' data. InitializePositionRewards turns the
 * rewards into a table by place; UpdateLeaderboard sorts the competitors, reuses or creates their
 * rows, fills them from that table and the medal assets, then aligns, sizes and, if asked, starts
 * the scroll to the player. The table and the medal assets should be set before an update, since
 * rows read them only while being filled. ResetLeaderboard drops the table along with the rows, so
 * it has to be filled again afterwards.
 */
#include "features/streamer-competition/UI/UiLeaderboardController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"

namespace tapcast::features {

namespace {

using platform::Console;
using shell::CompetitorData;

// Places 1 to 3 use the top layout with up to two rewards; from place 4 on the regular layout
// shows one.
constexpr int kTopPlaces = 3;

// Gives 0 without a frame host, which UpdateLeaderboard takes as no refresh so far, so its rate
// limit does not apply then.
double FrameNow() {
    const platform::FrameHost* host = platform::FrameHost::Current();
    return host != nullptr ? host->Time() : 0;
}

}  // namespace

void UiLeaderboardController::Init(const shell::IContextForUi* context) {
    if (context == nullptr) {
        Console::LogError("Cannot initialize UiLeaderboardController with null context");
        return;
    }
    if (ui::UiScrollView* scroll = _scrollView.Get()) scroll->Init(context->ScreenHelper());
}

void UiLeaderboardController::InitializePositionRewards(const RewardItemsMap* positionRewardsMap,
                                                        const RewardsIconAsset* rewardsSimpleAssets) {
    if (positionRewardsMap == nullptr || rewardsSimpleAssets == nullptr) {
        Console::LogError("Cannot initialize position rewards with null parameters");
        return;
    }
    // Replaces a table from an earlier call with an empty one, so places missing from the new map
    // do not linger.
    _positionRewardsMap.emplace();
    for (const auto& [place, rewards] : *positionRewardsMap) {
        PositionRewards record;
        // ProcessRewardsForPosition reads the first reward unchecked, so an empty list must not
        // reach it. Such a place still gets a record, with empty strings.
        if (!rewards.empty()) ProcessRewardsForPosition(place, rewards, record, *rewardsSimpleAssets);
        _positionRewardsMap->emplace(place, std::move(record));
    }
}

// Needs at least one reward and fills the fields of one layout only. With three rewards, place 2
// takes the first two into the Top3 pairs and drops the third, while place 5 takes just the first
// into the Regular pair.
void UiLeaderboardController::ProcessRewardsForPosition(int position, const std::vector<SimpleRewardItem>& rewards,
                                                        PositionRewards& record, const RewardsIconAsset& assets) {
    const auto sprite = [&](const SimpleRewardItem& r) { return assets.GetIcon(r.RewardType); };
    if (position > kTopPlaces) {
        record.RewardIconRegular_Img = sprite(rewards[0]);
        record.RewardIconRegular_Txt = rewards[0].RewardText;
        return;
    }
    record.RewardIconTop3_1_Img = sprite(rewards[0]);
    record.RewardIconTop3_1_Txt = rewards[0].RewardText;
    if (rewards.size() >= 2) {
        record.RewardIconTop3_2_Img = sprite(rewards[1]);
        record.RewardIconTop3_2_Txt = rewards[1].RewardText;
    }
}

void UiLeaderboardController::UpdateLeaderboard(const std::vector<CompetitorData>* competitors, bool autoScroll,
                                                bool showDebug) {
    if (competitors == nullptr || competitors->empty()) {
        Console::LogWarning("No competitor data provided for leaderboard update");
        return;
    }
    const double now = FrameNow();
    // A last time of 0 lets the first update through. With the default 0.5, after a rebuild at
    // 10.0 a call at 10.3 is dropped and one at 10.5 goes on. Empty data returns earlier and so
    // does not use up the interval.
    if (_lastRefreshTime > 0 && now - _lastRefreshTime < _refreshRate) return;  // dropped with its scroll
    _lastRefreshTime = now;
    // Holds pointers into the caller's vector, good only during this call; do not read it outside
    // a rebuild.
    _sorted.clear();
    for (const CompetitorData& c : *competitors) _sorted.push_back(&c);
    // Stable, so competitors sharing a place keep their incoming order instead of swapping rows
    // between rebuilds.
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [](const CompetitorData* a, const CompetitorData* b) { return a->Position < b->Position; });
    UpdateCompetitorItems(showDebug);
    // The rows are stacked before the scroll view updates its sizes, and the scroll comes last
    // because it relies on both.
    if (ui::UiVerticalAligner* aligner = _contentAligner.Get()) aligner->Align();
    if (ui::UiScrollView* scroll = _scrollView.Get()) scroll->UpdateSizes();
    // The pending flag keeps a second routine from waiting on the same _waitForEndOfFrame member.
    if (autoScroll && _playerItem != nullptr && !_isScrollPending) StartRoutine(ScrollToPlayerAfterLayout());
}

void UiLeaderboardController::UpdateCompetitorItems(bool showDebug) {
    // Cleared first, so that data without the player leaves no row to scroll to.
    _playerItem = nullptr;
    bool creationFailed = false;
    int index = 0;
    for (const CompetitorData* c : _sorted) {
        UiLeaderboardItem* item = nullptr;
        if (const auto it = _competitorIdToItem.find(c->ID); it != _competitorIdToItem.end()) {
            item = it->second;
        } else if (!creationFailed) {
            item = CreateLeaderboardItem();
            if (item == nullptr) creationFailed = true;  // logged once; the rest of this rebuild goes on without rows
            else _competitorIdToItem.emplace(c->ID, item);
        }
        if (item == nullptr) continue;
        if (c->IsPlayer) _playerItem = item;
        UpdateItemData(*item, *c, showDebug);
        // The index moves on only for competitors that have a row: if the second of three has
        // none, the third gets index 1 and the siblings stay without gaps.
        item->Owner().SetSiblingIndex(index++);
    }
}

UiLeaderboardItem* UiLeaderboardController::CreateLeaderboardItem() {
    platform::scene::SceneObject* rowTemplate = _rowTemplate.Get();
    if (rowTemplate == nullptr) {
        Console::LogError("UiLeaderboardController: the row template is not assigned");
        return nullptr;
    }
    // Without an assigned content the rows go under the controller's own object.
    platform::scene::SceneObject* parent = _leaderboardContent ? &_leaderboardContent->Owner() : &Owner();
    platform::scene::SceneObject& copy = GetScene().Instantiate(*rowTemplate, parent);
    UiLeaderboardItem* item = copy.GetComponent<UiLeaderboardItem>();
    if (item == nullptr) {
        Console::LogError("UiLeaderboardController: the row template has no UiLeaderboardItem");
        // The copy is already in the scene by now, so it is removed rather than left behind as a
        // stray object.
        GetScene().Destroy(copy);
        return nullptr;
    }
    // A copy of an inactive template would otherwise stay hidden.
    copy.SetActive(true);
    if (ui::UiScrollView* scroll = _scrollView.Get()) scroll->UpdateSizes();
    return item;
}

void UiLeaderboardController::GetRewardData(int position, std::string& top3_1Img, std::string& top3_1Txt,
                                            std::string& top3_2Img, std::string& top3_2Txt, std::string& regularImg,
                                            std::string& regularTxt) const {
    // The caller passes the same strings for each row, so they are emptied first; otherwise a
    // place without a record would show the previous row's rewards.
    top3_1Img.clear();
    top3_1Txt.clear();
    top3_2Img.clear();
    top3_2Txt.clear();
    regularImg.clear();
    regularTxt.clear();
    if (!_positionRewardsMap) return;
    const auto it = _positionRewardsMap->find(position);
    if (it == _positionRewardsMap->end()) return;
    const PositionRewards& r = it->second;
    top3_1Img = r.RewardIconTop3_1_Img;
    top3_1Txt = r.RewardIconTop3_1_Txt;
    top3_2Img = r.RewardIconTop3_2_Img;
    top3_2Txt = r.RewardIconTop3_2_Txt;
    regularImg = r.RewardIconRegular_Img;
    regularTxt = r.RewardIconRegular_Txt;
}

void UiLeaderboardController::UpdateItemData(UiLeaderboardItem& item, const CompetitorData& c, bool showDebug) {
    static const std::string kNoMedal;
    // Places count from 1 and icons from 0: place 1 asks for icon 0. A place below 1, or missing
    // assets, gives an empty name, which leaves the row's medal image untouched.
    const std::string& medal = _streamerCompetitionAssets != nullptr && c.Position >= 1
                                   ? _streamerCompetitionAssets->GetIcon(c.Position - 1)
                                   : kNoMedal;
    PositionRewards& r = _rowRewards;  // kept from row to row: no new strings per row
    GetRewardData(c.Position, r.RewardIconTop3_1_Img, r.RewardIconTop3_1_Txt, r.RewardIconTop3_2_Img, r.RewardIconTop3_2_Txt,
                  r.RewardIconRegular_Img, r.RewardIconRegular_Txt);
    _rowProgress.clear();
    // Rounded beforehand because the format alone takes exact halves to the even number: 2.5
    // becomes 3 here, where the format by itself would print 2.
    fmt::format_to(std::back_inserter(_rowProgress), "{:.0f}", std::round(static_cast<double>(c.Progress)));
    const platform::scene::Color background = c.IsPlayer ? _playerHighlightColor : platform::scene::Color::White();
    // Set before SetData, whose debug line prints it.
    item.CompetitorID = c.ID;
    item.SetData(c.Position > kTopPlaces ? ECompetitionUiLeaderboardItemState::Regular : ECompetitionUiLeaderboardItemState::Top3,
                 c.Position, medal, c.Name, _rowProgress, background, r.RewardIconTop3_1_Img, r.RewardIconTop3_1_Txt,
                 r.RewardIconTop3_2_Img, r.RewardIconTop3_2_Txt, r.RewardIconRegular_Img, r.RewardIconRegular_Txt,
                 c.ProgressMultiplier, c.ProgressionType, showDebug);
}

platform::scene::Routine UiLeaderboardController::ScrollToPlayerAfterLayout() {
    // The destructor releases the flag and the awaiter both when the routine ends and when it is
    // destroyed while still waiting, so a cancelled scroll does not block later ones.
    struct Pending {
        UiLeaderboardController& self;
        ~Pending() {
            self._waitForEndOfFrame.Unlink();
            self._isScrollPending = false;
        }
    } pending{*this};
    _isScrollPending = true;
    co_await _waitForEndOfFrame;
    ScrollToPlayerPosition();
}

void UiLeaderboardController::ScrollToPlayerPosition() {
    ui::UiScrollView* scroll = _scrollView.Get();
    // Checked again after the wait, as a reset or a rebuild without the player may have cleared
    // the row in the meantime.
    if (_playerItem == nullptr || scroll == nullptr) {
        Console::LogWarning("Cannot scroll to player - player item not found");
        return;
    }
    platform::scene::RectTransform* rect = _playerItem->GetRectTransform();
    if (rect == nullptr) {
        Console::LogError("UiLeaderboardController: the player's row has no rect");
        return;
    }
    scroll->ScrollToPos(rect->AnchoredPosition().y);
}

// The row pointers are dropped together with the objects they point to. A scroll still waiting
// then finds no player row and only logs a warning.
void UiLeaderboardController::ResetLeaderboard() {
    for (auto& [id, item] : _competitorIdToItem) GetScene().Destroy(item->Owner());
    _competitorIdToItem.clear();
    _positionRewardsMap.reset();
    _playerItem = nullptr;
}

UiLeaderboardItem* UiLeaderboardController::RowOf(int competitorId) const {
    const auto it = _competitorIdToItem.find(competitorId);
    return it != _competitorIdToItem.end() ? it->second : nullptr;
}

// Takes the awaiter out of its wait, so that the end of the frame does not resume a routine of a
// destroyed controller.
void UiLeaderboardController::OnDestroy() { _waitForEndOfFrame.Unlink(); }

}  // namespace tapcast::features
