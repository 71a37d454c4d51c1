/*
 * Puts one competitor's prepared values into the widgets of a leaderboard row. SetData first
 * switches the layout, then writes the texts, sprites and background, and finally the debug panel;
 * missing widgets are passed over. CompetitorID is not among its parameters and has to be set
 * before the call for the debug line to be right. RemapReferences makes a copied row use its own
 * widgets.
 */
#include "features/streamer-competition/UI/UiLeaderboardItem.h"

#include <fmt/format.h>

#include "platform/scene/CloneMap.h"

namespace tapcast::features {

namespace {

// A row is redrawn at every rebuild with mostly the same values: an unchanged text or sprite
// is not copied again.
void SetTextIfChanged(platform::scene::Label* label, const std::string& value) {
    if (label != nullptr && label->Text() != value) label->SetText(value);
}

void SetSpriteIfChanged(platform::scene::Image* image, const std::string& sprite) {
    if (image != nullptr && image->Sprite() != sprite) image->SetSprite(sprite);
}

}  // namespace

// An empty name means leave as is, not clear. When a row falls from place 2 to place 5, its Top3
// values arrive empty and the old icons stay set while the state group changes to Regular.
void UiLeaderboardItem::SafeSetSprite(platform::scene::Ref<platform::scene::Image>& image, const std::string& sprite) {
    if (!sprite.empty()) SetSpriteIfChanged(image.Get(), sprite);
}

void UiLeaderboardItem::SafeSetText(platform::scene::Ref<platform::scene::Label>& text, const std::string& value) {
    if (!value.empty()) SetTextIfChanged(text.Get(), value);
}

void UiLeaderboardItem::SetData(ECompetitionUiLeaderboardItemState itemState, int position, const std::string& medal,
                                const std::string& name, const std::string& progress, platform::scene::Color backgroundColor,
                                const std::string& rewardIconTop3_1_img, const std::string& rewardIconTop3_1_txt,
                                const std::string& rewardIconTop3_2_img, const std::string& rewardIconTop3_2_txt,
                                const std::string& rewardIconRegular_img, const std::string& rewardIconRegular_txt,
                                float progressMultiplier, shell::EBotProgressionType progressionType, bool isDebugEnabled) {
    // The enum's number is handed over as the state, Top3 as 0 and Regular as 1, so the group's
    // states must keep that order.
    if (ui::StateGroup* group = _itemStateGroup.Get()) group->SetState(static_cast<int>(itemState));
    SetTextIfChanged(_positionText.Get(), std::to_string(position));
    SafeSetSprite(_positionMedal, medal);
    // Name and progress are written even when empty, unlike the rewards, so a reused row does not
    // keep an old text here.
    SetTextIfChanged(_nameText.Get(), name);
    SetTextIfChanged(_progressText.Get(), progress);
    if (platform::scene::Image* i = _background.Get()) i->SetColor(backgroundColor);
    SafeSetSprite(_rewardIconTop3_1_img, rewardIconTop3_1_img);
    SafeSetText(_rewardIconTop3_1_txt, rewardIconTop3_1_txt);
    SafeSetSprite(_rewardIconTop3_2_img, rewardIconTop3_2_img);
    SafeSetText(_rewardIconTop3_2_txt, rewardIconTop3_2_txt);
    SafeSetSprite(_rewardIconRegular_img, rewardIconRegular_img);
    SafeSetText(_rewardIconRegular_txt, rewardIconRegular_txt);
    // The text is built only when debug is on and the label exists. ID 7 at place 2 with
    // multiplier 1.256 gives "ID:7 | Pos:2" and "Mult:1.26" on the next line.
    if (isDebugEnabled && _debugText.Get() != nullptr) {
        if (platform::scene::SceneObject* panel = _debugPanel.Get()) panel->SetActive(true);
        _debugText.Get()->SetText(fmt::format("ID:{0} | Pos:{1}", CompetitorID, position) +
                                  fmt::format("\nMult:{0:.2f}", progressMultiplier) +
                                  fmt::format("\nType:{0}", plix::EnumToString(progressionType)));
    } else if (platform::scene::SceneObject* panel = _debugPanel.Get()) {
        // Also reached when debug is switched off later, which hides a panel that an earlier call
        // had shown.
        panel->SetActive(false);
    }
}

// A copy starts out with the template's references. A scene field added to the class needs its
// line here too, or the copied row would go on writing to the template's widget.
void UiLeaderboardItem::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(_itemStateGroup);
    map.Remap(_positionMedal);
    map.Remap(_positionText);
    map.Remap(_nameText);
    map.Remap(_progressText);
    map.Remap(_background);
    map.Remap(_rewardIconTop3_1_img);
    map.Remap(_rewardIconTop3_1_txt);
    map.Remap(_rewardIconTop3_2_img);
    map.Remap(_rewardIconTop3_2_txt);
    map.Remap(_rewardIconRegular_img);
    map.Remap(_rewardIconRegular_txt);
    map.Remap(_debugText);
    map.Remap(_debugPanel);
}

}  // namespace tapcast::features
