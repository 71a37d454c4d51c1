#pragma once
// The scrolling leaderboard of the competition's active view: one row per competitor, copied
// from the row template once and kept by competitor id until ResetLeaderboard, ordered by
// place (siblings stacked by the content's vertical aligner), with each place's medal and
// reward icons, the player's row highlighted and, on request, scrolled to once the frame's
// layout is done. Rebuilds at most once per _refreshRate seconds of frame time; a rebuild
// asked for sooner is dropped with its scroll. Messages go to the engine log.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/rewards/Services/SimpleRewardItem.h"
#include "features/streamer-competition/UI/UiLeaderboardItem.h"
#include "game/shell/models/ModelStreamerCompetition.h"
#include "platform/tasks/Waits.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiAligners.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class RewardsIconAsset;
class StreamerCompetitionAssets;

class UiLeaderboardController final : public platform::scene::Behaviour {
public:
    using RewardItemsMap = std::map<int, std::vector<SimpleRewardItem>>;

    // The reward icons and texts of one place, by row layout.
    struct PositionRewards {
        std::string RewardIconTop3_1_Img;
        std::string RewardIconTop3_1_Txt;
        std::string RewardIconTop3_2_Img;
        std::string RewardIconTop3_2_Txt;
        std::string RewardIconRegular_Img;
        std::string RewardIconRegular_Txt;
    };

    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _rowTemplate;
    platform::scene::Ref<platform::scene::RectTransform> _leaderboardContent;
    platform::scene::Ref<ui::UiScrollView> _scrollView;
    platform::scene::Ref<ui::UiVerticalAligner> _contentAligner;
    float _refreshRate = 0.5f;
    platform::scene::Color _playerHighlightColor = platform::scene::Color::White();

    void Init(const shell::IContextForUi* context);
    void SetStreamerCompetitionAssets(const StreamerCompetitionAssets* assets) { _streamerCompetitionAssets = assets; }
    void InitializePositionRewards(const RewardItemsMap* positionRewardsMap, const RewardsIconAsset* rewardsSimpleAssets);
    void UpdateLeaderboard(const std::vector<shell::CompetitorData>* competitors, bool autoScroll, bool showDebug);
    void ResetLeaderboard();

    // For tests and the screen's checks.
    std::size_t RowCount() const { return _competitorIdToItem.size(); }
    UiLeaderboardItem* RowOf(int competitorId) const;
    UiLeaderboardItem* PlayerItem() const { return _playerItem; }
    const std::optional<std::map<int, PositionRewards>>& PositionRewardsMap() const { return _positionRewardsMap; }

protected:
    void OnDestroy() override;

private:
    UiLeaderboardItem* CreateLeaderboardItem();
    void UpdateCompetitorItems(bool showDebug);
    void UpdateItemData(UiLeaderboardItem& item, const shell::CompetitorData& competitor, bool showDebug);
    void GetRewardData(int position, std::string& top3_1Img, std::string& top3_1Txt, std::string& top3_2Img,
                       std::string& top3_2Txt, std::string& regularImg, std::string& regularTxt) const;
    static void ProcessRewardsForPosition(int position, const std::vector<SimpleRewardItem>& rewards,
                                          PositionRewards& positionReward, const RewardsIconAsset& rewardsSimpleAssets);
    platform::scene::Routine ScrollToPlayerAfterLayout();
    void ScrollToPlayerPosition();

    std::map<int, UiLeaderboardItem*> _competitorIdToItem;
    std::optional<std::map<int, PositionRewards>> _positionRewardsMap;
    double _lastRefreshTime = 0;
    UiLeaderboardItem* _playerItem = nullptr;
    const StreamerCompetitionAssets* _streamerCompetitionAssets = nullptr;
    // One rebuild's place order, kept from rebuild to rebuild.
    std::vector<const shell::CompetitorData*> _sorted;
    // One row's reward values and progress text, reused from row to row.
    PositionRewards _rowRewards;
    std::string _rowProgress;
    bool _isScrollPending = false;
    platform::FrameAwaiter _waitForEndOfFrame{{}, true};
};

}  // namespace tapcast::features
