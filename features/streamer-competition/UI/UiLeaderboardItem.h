#pragma once
// One row of the competition leaderboard: the place with its medal, the name, the subscribers
// gained, the place's reward icons, the background (the player's row highlighted) and an
// optional debug line. Copied from the row template once per competitor.

#include <string>

#include "framework/values/PlixEnum.h"
#include "game/shell/models/EBotProgressionType.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/states/StateGroup.h"

namespace tapcast::features {

PLIX_ENUM(ECompetitionUiLeaderboardItemState, int32_t, Top3 = 0, Regular = 1)

class UiLeaderboardItem final : public platform::scene::Cloneable<UiLeaderboardItem, platform::scene::Component> {
public:
    // Scene fields.
    platform::scene::Ref<ui::StateGroup> _itemStateGroup;
    platform::scene::Ref<platform::scene::Image> _positionMedal;
    platform::scene::Ref<platform::scene::Label> _positionText;
    platform::scene::Ref<platform::scene::Label> _nameText;
    platform::scene::Ref<platform::scene::Label> _progressText;
    platform::scene::Ref<platform::scene::Image> _background;
    platform::scene::Ref<platform::scene::Image> _rewardIconTop3_1_img;
    platform::scene::Ref<platform::scene::Label> _rewardIconTop3_1_txt;
    platform::scene::Ref<platform::scene::Image> _rewardIconTop3_2_img;
    platform::scene::Ref<platform::scene::Label> _rewardIconTop3_2_txt;
    platform::scene::Ref<platform::scene::Image> _rewardIconRegular_img;
    platform::scene::Ref<platform::scene::Label> _rewardIconRegular_txt;
    platform::scene::Ref<platform::scene::Label> _debugText;
    platform::scene::Ref<platform::scene::SceneObject> _debugPanel;

    int CompetitorID = 0;

    void SetData(ECompetitionUiLeaderboardItemState itemState, int position, const std::string& medal, const std::string& name,
                 const std::string& progress, platform::scene::Color backgroundColor, const std::string& rewardIconTop3_1_img,
                 const std::string& rewardIconTop3_1_txt, const std::string& rewardIconTop3_2_img,
                 const std::string& rewardIconTop3_2_txt, const std::string& rewardIconRegular_img,
                 const std::string& rewardIconRegular_txt, float progressMultiplier, shell::EBotProgressionType progressionType,
                 bool isDebugEnabled);

    // Only when both the target and the value are there.
    static void SafeSetSprite(platform::scene::Ref<platform::scene::Image>& image, const std::string& sprite);
    static void SafeSetText(platform::scene::Ref<platform::scene::Label>& text, const std::string& value);

    void RemapReferences(const platform::scene::CloneMap& map) override;
};

}  // namespace tapcast::features
