// The ticket pack's gold button: green while the gold pays for the pack, grey otherwise, and
// the gold icon at size 50 followed by the cost in the short number form.

#include <gtest/gtest.h>

#include <string>

#include "features/ad-skip-tickets/UI/UiDonateShopAdSkipTicketItemButton.h"
#include "game/shell/texts/StrHelper.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"

namespace tapcast::features::test {
namespace {

TEST(AdSkipTicketItemButtonTest, TheLookFollowsTheGoldAndTheTextShowsTheCost) {
    platform::FrameHost host;
    platform::scene::Scene scene(host);
    platform::scene::SceneObject& object = scene.CreateUiObject("pack");
    auto& button = object.AddComponent<UiDonateShopAdSkipTicketItemButton>();
    button._greenSprite = "ui_button_green";
    button._greySprite = "ui_button_grey";
    button._image = &object.AddComponent<platform::scene::Image>();
    button._text = &scene.CreateUiObject("text", &object).AddComponent<platform::scene::Label>();
    const std::string icon = std::string("<size=50>") + std::string(shell::StrHelper::GoldIcon) + "</size>";
    struct Case {
        bool ready;
        int cost;
        const char* sprite;
        std::string text;
    };
    const Case cases[] = {
        {true, 25, "ui_button_green", icon + "25"},
        {false, 999, "ui_button_grey", icon + "999"},
        {true, 1500, "ui_button_green", icon + "1.5K"},
    };
    for (const Case& c : cases) {
        button.SetPurchaseReadyState(c.ready, c.cost);
        EXPECT_EQ(button._image.Require().Sprite(), c.sprite) << c.cost;
        EXPECT_EQ(button._text.Require().Text(), c.text) << c.cost;
    }
}

}  // namespace
}  // namespace tapcast::features::test
