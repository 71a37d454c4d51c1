/*
 * Shows one reward on the screen: a single pass over the mapping switches each container on or off
 * by its id, and writes the amount and description only into the entries that match.
 */
#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

void UiMoneyBubbleGoldScreen::SetDisplayData(const RewardsService::DisplayData& displayData, std::string_view description) {
    for (RewardTypeToObjectMap& entry : _rewardTypeToObjectMapping) {
        platform::scene::SceneObject* container = entry.RewardContainer.Get();
        const bool shown = entry.RewardType == displayData.Id;
        if (container != nullptr) container->SetActive(shown);
        if (!shown) continue;
        const std::string amount = shell::StrNumbExtension::StrNumb(displayData.Amount, 1, true);
        if (platform::scene::Label* text = entry.RewardText.Get()) {
            // The format is scene data, parsed only when the text is made, so one that asks for a
            // second argument, such as "{1}", throws here. The handler logs it and shows the bare
            // amount instead.
            try {
                text->SetText(fmt::format(fmt::runtime(_textFormat), amount));
            } catch (const fmt::format_error& e) {
                plix::PlixLogger::Err(plix::ELogTag::Mixed, "UiMoneyBubbleGoldScreen: text format \"{}\": {}", _textFormat,
                                      e.what());
                text->SetText(amount);
            }
        }
        if (platform::scene::Label* desc = entry.RewardTextDesc.Get()) desc->SetText(std::string(description));
    }
}

}  // namespace tapcast::features
