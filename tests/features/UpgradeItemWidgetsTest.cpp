// The upgrade row's pieces on a stand-in layout: the highlight box placed from the laid-out
// characters of the number that the no-break space marks (a sprite tag before it counts as
// one character), shifted below its line count, falling back to the first character when a
// marker is missing; and the buy button's price text.

#include <gtest/gtest.h>

#include <string>

#include "features/upgrades/UI/UiUpgradeItemButton.h"
#include "features/upgrades/UI/UiUpgradeItemInfo.h"
#include "features/upgrades/UI/UiUpgradeItemLvl.h"
#include "game/shell/texts/StrHelper.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features::test {
namespace {

namespace sc = platform::scene;

// An info area of 500 x 110 whose label fills it and whose box hangs from its centre, so the
// box's anchored position is in the label's own space.
class MultBoxTest : public ::testing::Test {
protected:
    MultBoxTest() {
        scene.MakeCurrent();
        sc::RectTransform& rt = *info.GetRectTransform();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetSizeDelta({500, 110});
        sc::RectTransform& boxRt = *box.GetRectTransform();
        boxRt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        boxRt.SetSizeDelta({10, 50});
        sc::RectTransform& textRt = *label.Owner().GetRectTransform();
        textRt.SetAnchors({0, 0}, {1, 1});
        textRt.SetSizeDelta({0, 0});
        label.SetFontSize(34);
        label.SetAlignment(sc::TextAlignment::TopLeft);
    }

    void Lay(const std::string& text) {
        label.SetText(text);
        label.ForceMeshUpdate();
        multBox.AdjustBox(label, *box.GetRectTransform());
    }
    const sc::CharacterInfo& Char(int i) const { return label.GetTextInfo().characters.at(static_cast<std::size_t>(i)); }
    sc::Vector2 BoxPos() const { return box.GetRectTransform()->AnchoredPosition(); }
    sc::Vector2 BoxSize() const { return box.GetRectTransform()->SizeDelta(); }

    // The box over characters first..last, centred 5 below the middle of digits firstDigit..lastDigit.
    void ExpectBoxOver(int first, int last, int firstDigit, int lastDigit) const {
        EXPECT_FLOAT_EQ(BoxPos().x, (Char(first).topLeft.x + Char(last).topRight.x) / 2);
        EXPECT_FLOAT_EQ(BoxPos().y, (Char(firstDigit).bottomLeft.y + Char(lastDigit).topRight.y) / 2 - 5);
        EXPECT_FLOAT_EQ(BoxSize().x, Char(last).topRight.x - Char(first).topLeft.x + 40);
        EXPECT_FLOAT_EQ(BoxSize().y, 50) << "the height is the layout's";
    }

    platform::FrameHost host{platform::FrameHostSettings{}};
    sc::Scene scene{host};
    sc::SceneObject& info = scene.CreateUiObject("info");
    sc::SceneObject& box = scene.CreateUiObject("box", &info);
    sc::Label& label = scene.CreateUiObject("text", &info).AddComponent<sc::Label>();
    UiUpgradeItemInfoMultBox multBox;
};

TEST_F(MultBoxTest, TheBoxFramesTheMarkedNumberFromItsLaidOutCharacters) {
    // "Raises by " is ten characters; the no-break space is the 11th.
    const std::string value = UiUpgradeItemInfo::GetValueStrOld(0.1f);
    EXPECT_EQ(value, " \u00A010 % ");
    Lay("Raises by" + value + "per level.");
    EXPECT_EQ(Char(10).character, U'\u00A0');
    EXPECT_EQ(Char(11).character, U'1');
    ExpectBoxOver(11, 12, 11, 12);
    EXPECT_GT(BoxSize().x, 40);
    EXPECT_GT(BoxPos().y, 0) << "the first line lies in the upper half of the area";
}

TEST_F(MultBoxTest, ASpriteTagBeforeTheNumberCountsAsOneCharacter) {
    Lay("Holds " + std::string(shell::StrHelper::GoldIcon) + UiUpgradeItemInfo::GetValueStrOld(0.25f) + "more");
    // "Holds " six characters, the sprite the 7th, the leading blank, then the no-break space.
    ASSERT_TRUE(Char(6).isSprite);
    EXPECT_EQ(Char(8).character, U'\u00A0');
    ExpectBoxOver(9, 10, 9, 10);
}

TEST_F(MultBoxTest, MissingMarkersFallBackToTheFirstCharacter) {
    EXPECT_EQ(UiUpgradeItemInfoMultBox::GetFirstCharIndex(sc::TextInfo{}), 0);
    Lay("No number");
    const sc::TextInfo& info = label.GetTextInfo();
    EXPECT_EQ(UiUpgradeItemInfoMultBox::GetFirstCharIndex(info), 0) << "no no-break space";
    EXPECT_EQ(UiUpgradeItemInfoMultBox::GetLastCharIndex(info, 0), 1) << "the character before the first space";
    EXPECT_EQ(UiUpgradeItemInfoMultBox::GetFirstDigitIndex(info, 0), 0) << "no digit";
    EXPECT_EQ(UiUpgradeItemInfoMultBox::GetLastDigitIndex(info, 0), 0);
    ExpectBoxOver(0, 1, 0, 0);

    Lay("Digits\u00A0120");  // a number without a space after it, nor a non-digit after it
    EXPECT_EQ(UiUpgradeItemInfoMultBox::GetLastCharIndex(label.GetTextInfo(), 7), 0);
    EXPECT_EQ(UiUpgradeItemInfoMultBox::GetLastDigitIndex(label.GetTextInfo(), 7), 0);

    const sc::Vector2 before = BoxPos();
    Lay("");
    EXPECT_EQ(BoxPos().x, before.x) << "an empty text leaves the box where it is";
}

TEST_F(MultBoxTest, BelowItsLineCountTheBoxMovesByTheShift) {
    UiUpgradeItemInfoLines lines;
    lines._linesCount = 2;
    lines._posYDelta = -7;
    Lay("Short" + UiUpgradeItemInfo::GetValueStrOld(0.1f));
    ASSERT_EQ(label.GetTextInfo().lineCount, 1);
    const float y = BoxPos().y;
    lines.AdjustLines(label, *box.GetRectTransform());
    EXPECT_FLOAT_EQ(BoxPos().y, y - 7);

    Lay("A description long enough to take a second line of this area" + UiUpgradeItemInfo::GetValueStrOld(0.1f) + "more");
    ASSERT_GE(label.GetTextInfo().lineCount, 2);
    const float twoLines = BoxPos().y;
    lines.AdjustLines(label, *box.GetRectTransform());
    EXPECT_FLOAT_EQ(BoxPos().y, twoLines);
}

TEST(UpgradeItemLvlTest, TheBarFillsByLevelAndThePercentIsTheLevelsShare) {
    platform::FrameHost host{platform::FrameHostSettings{}};
    sc::Scene scene{host};
    scene.MakeCurrent();
    sc::SceneObject& bar = scene.CreateUiObject("bar");
    bar.GetRectTransform()->SetSizeDelta({400, 30});
    sc::SceneObject& filler = scene.CreateUiObject("filler", &bar);
    filler.GetRectTransform()->SetAnchors({0, 0}, {0, 1});
    filler.GetRectTransform()->SetPivot({0, 0.5f});
    auto& progress = bar.AddComponent<ui::UiProgressBar>();
    progress._fillerRT = filler.GetRectTransform();
    sc::SceneObject& percent = scene.CreateUiObject("percent");
    percent.AddComponent<sc::Label>();
    auto& view = scene.CreateUiObject("lvl").AddComponent<UiUpgradeItemLvl>();
    view._lvlBar = &progress;
    view._percentNumb = &percent.AddComponent<ui::UiNumbPercents>();
    struct Case {
        int lvl, count;
        float delta, width;
        const char* text;
    };
    // Beyond the count the bar stays full; an upgrade without levels is full from the start.
    for (const Case& c : {Case{3, 10, 0.1f, 120, "30 %"}, Case{12, 10, 0.1f, 400, "120 %"}, Case{0, 0, 0.25f, 400, "0 %"},
                          Case{2, 10, -0.05f, 80, "-10 %"}}) {
        view.SetLvl(c.lvl, c.count, c.delta);
        EXPECT_FLOAT_EQ(filler.GetRectTransform()->SizeDelta().x, c.width) << c.lvl << "/" << c.count;
        EXPECT_EQ(percent.GetComponent<sc::Label>()->Text(), c.text);
    }
}

TEST(UpgradeItemButtonTest, PricesFromMinus999To999ArePlainAndOthersTakeTheRankForm) {
    const std::string icon = shell::StrHelper::SizedInUI(shell::StrHelper::GoldIcon, 50);
    const std::pair<int, const char*> cases[] = {{999, "999"}, {1000, "1K"}, {1500, "1.5K"}, {0, "0"}, {-999, "-999"}, {2500000, "2.5M"}};
    for (const auto& [cost, text] : cases) {
        std::string out, numb;
        UiUpgradeItemButton::CostTextTo(out, numb, cost);
        EXPECT_EQ(out, icon + text) << cost;
    }
}

}  // namespace
}  // namespace tapcast::features::test
