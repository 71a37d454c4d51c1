/*
 * Parses rich text, measures it by fixed character widths and lays it out in labels, then checks
 * sizes, character corners, links and materials. The size table calls ParseRichText and
 * MeasureText directly; the other text tests go through a Label, whose rectangle gives the wrap
 * width. GetTextInfo shows the result of the last ForceMeshUpdate, so that call has to come after
 * a change and before reading. Size fitters work in the frame step instead. The last test covers
 * the sorting of renderers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/RichText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextMeasurer.h"
#include "tests/support/AllocationCounter.h"

namespace tapcast::platform::scene {
namespace {

// The host is declared before the scene built on it, and the canvas before the label placed under
// it. The label's 200 x 100 rectangle is the starting point for tests that don't set their own.
struct World {
    World() : scene(host) {
        canvas.AddComponent<Canvas>();
        label.GetRectTransform()->SetSizeDelta({200, 100});
    }
    FrameHost host;
    Scene scene;
    SceneObject& canvas = scene.CreateUiObject("canvas");
    SceneObject& label = scene.CreateUiObject("label", &canvas);
    Label& text = label.AddComponent<Label>();
};

struct MeasureCase {
    const char* text;
    float fontSize;
    float wrapWidth;  // kUnlimited: unconstrained
    // Width and height, in that order.
    Vector2 preferred;
    std::size_t lines;
};

// Characters advance half their size, sprites their whole size; lines are 1.2 x the larger
// of the base size and the largest size tag on them.
TEST(UiLabel, PreferredSizesFromTheFixedMetricMeasurer) {
    const std::vector<MeasureCase> cases = {
        {"Hello", 20, kUnlimited, {50, 24}, 1},
        {"", 20, kUnlimited, {0, 0}, 0},
        {"<size=40>Hi</size> there", 20, kUnlimited, {100, 48}, 1},
        {"<size=50%>abcd</size>", 20, kUnlimited, {20, 24}, 1},
        {"<size=+10>a</size>", 20, kUnlimited, {15, 36}, 1},
        {"<sprite name=\"money\"> 100", 20, kUnlimited, {60, 24}, 1},
        {"<sprite name=gold>", 30, kUnlimited, {30, 36}, 1},
        {"<color=#FF0000>red</color> <link=1>x</link>", 20, kUnlimited, {50, 24}, 1},
        {"<#00ff00aa>go</color><color=red>!</color>", 20, kUnlimited, {30, 24}, 1},
        {"a<sup>2</sup>", 20, kUnlimited, {15, 24}, 1},
        {"<b>bold</b> <u>u</u> <unknown>", 20, kUnlimited, {160, 24}, 1},
        {"trailing   ", 20, kUnlimited, {80, 24}, 1},
        {"line1\nline2", 20, kUnlimited, {50, 48}, 2},
        {"one<br>two", 20, kUnlimited, {30, 48}, 2},
        {"end\n", 20, kUnlimited, {30, 48}, 2},
        {"one two three", 20, 80, {70, 48}, 2},
        {"one two three", 20, 70, {70, 48}, 2},
        {"one two three", 20, 60, {50, 72}, 3},
        {"<nobr>one two</nobr> three", 20, 60, {70, 48}, 2},
        {"abcdefgh", 20, 40, {40, 48}, 2},
        {"<noparse><b></noparse>", 20, kUnlimited, {30, 24}, 1},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.text);
        // For the wrapping cases: "one two" is 70 wide, so a width of 70 still holds it, as the
        // space after it doesn't count, and 60 breaks it into three lines. The nobr text stays
        // whole and exceeds 60, and a word longer than the line is split after the characters that
        // fit.
        const RichText parsed = ParseRichText(c.text, c.fontSize);
        const TextMeasure m = MeasureText(parsed, c.fontSize, c.wrapWidth);
        EXPECT_FLOAT_EQ(m.width, c.preferred.x);
        EXPECT_FLOAT_EQ(m.height, c.preferred.y);
        EXPECT_EQ(m.lines.size(), c.lines);
    }
}

TEST(UiLabel, TagsStayInTheTextAndAreLeftOutOfWhatIsShown) {
    World w;
    w.text.SetText("Get <sprite name=\"money\"> <size=60%>x2</size> <link=7>now</link>");
    EXPECT_EQ(w.text.Text(), "Get <sprite name=\"money\"> <size=60%>x2</size> <link=7>now</link>");
    // The sprite leaves one character in its place, three bytes long in UTF-8, so it still takes
    // up an index in the text shown.
    EXPECT_EQ(w.text.ParsedText(), "Get \xEF\xBF\xBC x2 now");
    EXPECT_EQ(StripRichText("<color=#EB1F26>00:10</color>"), "00:10");
    EXPECT_EQ(Utf16Length("a\xC3\xA9\xF0\x9F\x98\x80"), 4u);  // a, e-acute, one emoji as a surrogate pair

    // With rich text off the tags are ordinary characters, so both texts are the same.
    w.text.SetRichTextEnabled(false);
    EXPECT_EQ(w.text.ParsedText(), w.text.Text());
}

TEST(UiLabel, PreferredValuesOfTheLabelWrapAtItsRectangle) {
    World w;
    w.text.SetFontSize(20);
    w.text.SetText("one two three four");
    // 18 characters at 10 each.
    EXPECT_FLOAT_EQ(w.text.PreferredWidth(), 180);
    EXPECT_EQ(w.text.GetPreferredValues(), (Vector2{180, 24}));
    w.label.GetRectTransform()->SetSizeDelta({100, 10});
    // At 100 wide the text breaks into "one two" and "three four", the second filling the width
    // exactly: two lines of 24. The rectangle's own height of 10 plays no part.
    EXPECT_FLOAT_EQ(w.text.PreferredHeight(), 48);
    // At 70, "three" and "four" no longer share a line, so there are three lines, and the widest
    // is "one two" at 70.
    EXPECT_EQ(w.text.GetPreferredValues(70, 0), (Vector2{70, 72}));
    w.text.SetWordWrapping(false);
    EXPECT_FLOAT_EQ(w.text.PreferredHeight(), 24);
}

// Layout passes ask every frame: a repeated question is answered without measuring again,
// and each input of the measure still changes the answer.
TEST(UiLabel, PreferredValuesAreKeptUntilTheTextItsSizeOrTheWidthChange) {
    World w;
    w.text.SetFontSize(20);
    w.text.SetText("<b>one</b> two three four");
    const Vector2 wide = w.text.GetPreferredValues();
    const Vector2 wrapped = w.text.GetPreferredValues(70, 0);
    // Both questions were asked once above, so the counted loop meets answers already worked out.
    // It switches between two widths, so both have to be kept at the same time, not just the
    // latest.
    EXPECT_EQ(tapcast::testing::AllocationsOf([&] {
                  for (int i = 0; i < 10; ++i) {
                      EXPECT_EQ(w.text.GetPreferredValues(), wide);
                      EXPECT_EQ(w.text.GetPreferredValues(70, 0), wrapped);
                  }
              }),
              0);
    w.text.SetText("<b>one</b> two three four five");
    // Five more characters make 230, wider than the 200 rectangle, so this call without a width
    // does not wrap at it.
    EXPECT_GT(w.text.GetPreferredValues().x, wide.x) << "a longer text";
    EXPECT_GT(w.text.GetPreferredValues(70, 0).y, wrapped.y);
    w.text.SetText("<b>one</b> two three four");
    EXPECT_EQ(w.text.GetPreferredValues(), wide) << "back to the first text";
    w.text.SetFontSize(40);
    EXPECT_GT(w.text.GetPreferredValues().x, wide.x) << "a larger size";
    w.text.SetFontSize(20);
    // 200 holds the 180 wide text in one line, where 70 needed three.
    EXPECT_LT(w.text.GetPreferredValues(200, 0).y, wrapped.y) << "a wider rectangle";
    w.text.SetRichTextEnabled(false);
    // The seven characters of the two tags now count, which makes 250 instead of 180.
    EXPECT_GT(w.text.GetPreferredValues().x, wide.x) << "the tags count as text";
}

struct PlaceCase {
    TextAlignment alignment;
    Vector3 firstTopLeft;   // 'a'
    Vector3 thirdTopLeft;   // 'c', the first of the second line
};

TEST(UiLabel, ForcedLayoutPlacesCharactersByAlignment) {
    // A 200 x 100 rectangle around its centre; "ab\ncd" at size 20: two lines of 20 wide and
    // 24 high, 48 in all.
    const std::vector<PlaceCase> cases = {
        {TextAlignment::TopLeft, {-100, 50, 0}, {-100, 26, 0}},
        {TextAlignment::Top, {-10, 50, 0}, {-10, 26, 0}},
        {TextAlignment::TopRight, {80, 50, 0}, {80, 26, 0}},
        {TextAlignment::Center, {-10, 24, 0}, {-10, 0, 0}},
        {TextAlignment::BottomLeft, {-100, -2, 0}, {-100, -26, 0}},
    };
    World w;
    w.text.SetFontSize(20);
    w.text.SetText("ab\ncd");
    // Centred, the 48 high block starts at y 24 and its second line at 0; the 20 wide lines start
    // at x -10. At the bottom the block starts at -50 + 48 = -2. On the right a line starts at 100
    // - 20 = 80.
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        w.text.SetAlignment(c.alignment);
        w.text.ForceMeshUpdate();
        const TextInfo& info = w.text.GetTextInfo();
        // The line break has an entry of its own, at index 2 and not visible, so 'c' is at index
        // 3.
        ASSERT_EQ(info.characterCount, 5);
        EXPECT_EQ(info.lineCount, 2);
        EXPECT_EQ(info.characters[0].topLeft, c.firstTopLeft);
        EXPECT_EQ(info.characters[0].topRight, (c.firstTopLeft + Vector3{10, 0, 0}));
        // Corners are in the label's own space with y pointing up, so the bottom lies 24 below the
        // top.
        EXPECT_EQ(info.characters[0].bottomLeft, (c.firstTopLeft - Vector3{0, 24, 0}));
        EXPECT_EQ(info.characters[3].topLeft, c.thirdTopLeft);
        EXPECT_EQ(info.characters[3].character, U'c');
        EXPECT_EQ(info.characters[3].lineNumber, 1);
        EXPECT_FALSE(info.characters[2].isVisible);
    }
    // The text info is the last forced layout's.
    w.text.SetText("x");
    // Setting the text doesn't touch the info; it still describes "ab\ncd" until the next forced
    // layout.
    EXPECT_EQ(w.text.GetTextInfo().characterCount, 5);
    w.text.ForceMeshUpdate();
    EXPECT_EQ(w.text.GetTextInfo().characterCount, 1);
}

TEST(UiLabel, TheLinkUnderAScreenPoint) {
    World w;
    // Wide enough for all 21 visible characters (210) on one line, so both links lie on the first
    // line.
    w.label.GetRectTransform()->SetSizeDelta({400, 100});
    w.text.SetFontSize(20);
    w.text.SetText("Read <link=privacy>policy</link> and <link=\"terms\">terms</link>");
    w.text.ForceMeshUpdate();
    const TextInfo& info = w.text.GetTextInfo();
    ASSERT_EQ(info.links.size(), 2u);
    EXPECT_EQ(info.links[0].id, "privacy");
    // Counted in the text shown, without tags: "Read " is five characters.
    EXPECT_EQ(info.links[0].firstCharacterIndex, 5);
    EXPECT_EQ(info.links[0].characterCount, 6);
    EXPECT_EQ(info.links[1].id, "terms");

    // The overlay canvas puts the label's centre at the screen's (540, 960); "policy" spans
    // local x -150 .. -90 on the first line (y 50 .. 26).
    EXPECT_EQ(w.text.FindIntersectingLink({540 - 120, 960 + 40}, nullptr), 0);
    // Local x -180 falls in "Read", which spans -200 to -160: on the text but in no link, so -1.
    // The next point lies below the line.
    EXPECT_EQ(w.text.FindIntersectingLink({540 - 180, 960 + 40}, nullptr), -1);
    EXPECT_EQ(w.text.FindIntersectingLink({540 - 120, 960 - 40}, nullptr), -1);
    // "terms" begins after "Read policy and " (16 characters).
    EXPECT_EQ(w.text.FindIntersectingLink({540 - 200 + 165, 960 + 40}, nullptr), 1);
}

TEST(UiLabel, TheFontMaterialIsTheLabelsOwnCopyOfTheSharedOne) {
    World w;
    auto shared = std::make_shared<Material>("Font SDF");
    // One name gives one id wherever it is asked for, so values can be set by id and read by name,
    // and the id leads back to the name.
    const int dilate = Material::PropertyToId("_FaceDilate");
    shared->SetFloat(dilate, 0.1f);
    w.text.SetFontSharedMaterial(shared);
    // The label hands out its own copy, and later calls return the same one: the 0.3 set through
    // it is read back, while the shared material keeps its 0.1.
    const std::shared_ptr<Material>& own = w.text.FontMaterial();
    EXPECT_NE(own.get(), shared.get());
    own->SetFloat(dilate, 0.3f);
    EXPECT_FLOAT_EQ(shared->GetFloat(dilate), 0.1f);
    EXPECT_FLOAT_EQ(w.text.FontMaterial()->GetFloat("_FaceDilate"), 0.3f);
    EXPECT_EQ(Material::PropertyName(dilate), "_FaceDilate");
    EXPECT_EQ(Material::PropertyToId("_FaceDilate"), dilate);

    w.text.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(w.text.GetColor().a, 0.25f);
}

// The speech bubble's kind: its own vertical pass.
class PaddedFitter final : public Cloneable<PaddedFitter, ContentSizeFitter> {
public:
    // The base pass has to come first, since it sets the height that the 20 is added to. It also
    // sets it anew in each pass, so the padding doesn't pile up.
    void SetLayoutVertical() override {
        ContentSizeFitter::SetLayoutVertical();
        RectTransform& rt = *GetRectTransform();
        rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, rt.Height() + 20);
    }
};

TEST(UiLabel, AContentSizeFitterSizesItsRectangleToItsLabelInTheLayoutPhase) {
    World w;
    w.text.SetFontSize(20);
    w.text.SetText("one two three");
    ContentSizeFitter& fitter = w.label.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = FitMode::PreferredSize;
    fitter.verticalFit = FitMode::PreferredSize;
    // Adding the fitter changes nothing by itself; the rectangle is resized in the next frame.
    EXPECT_EQ(w.label.GetRectTransform()->SizeDelta(), (Vector2{200, 100}));
    w.host.StepFrames(1);
    // 13 characters of 10 on one line, 24 high.
    EXPECT_EQ(w.label.GetRectTransform()->SizeDelta(), (Vector2{130, 24}));

    fitter.horizontalFit = FitMode::Unconstrained;
    // With the width unconstrained, the 70 set here stays and the label wraps in it: "one two" and
    // "three", two lines, 48 high.
    w.label.GetRectTransform()->SetSizeDelta({70, 0});
    w.host.StepFrames(1);
    EXPECT_EQ(w.label.GetRectTransform()->SizeDelta(), (Vector2{70, 48}));

    w.scene.Destroy(fitter);
    SceneObject& bubble = w.scene.CreateUiObject("bubble", &w.canvas);
    Label& said = bubble.AddComponent<Label>();
    said.SetFontSize(20);
    said.SetText("hi");
    PaddedFitter& padded = bubble.AddComponent<PaddedFitter>();
    padded.verticalFit = FitMode::PreferredSize;
    w.host.StepFrames(1);
    // One line of 24 plus the 20 of padding.
    EXPECT_EQ(bubble.GetRectTransform()->Height(), 44);
}

TEST(UiLabel, RenderersSortByLayerIdsFromNames) {
    EXPECT_EQ(Renderer::SortingLayerNameToId("Default"), 0);
    // A name not met before gets a new positive id, and asking again returns the same one.
    const int back = Renderer::SortingLayerNameToId("Backs");
    EXPECT_GT(back, 0);
    EXPECT_EQ(Renderer::SortingLayerNameToId("Backs"), back);
    World w;
    SpriteRenderer& sprite = w.scene.CreateObject("box").AddComponent<SpriteRenderer>();
    sprite.SetSortingLayerId(back);
    sprite.SetSortingOrder(3);
    sprite.SetSprite("box_1");
    Renderer* renderer = &sprite;
    EXPECT_NE(dynamic_cast<SpriteRenderer*>(renderer), nullptr);
    // A copy of the object takes its renderer's sorting order with it.
    EXPECT_EQ(w.scene.Instantiate(sprite.Owner()).GetComponent<SpriteRenderer>()->SortingOrder(), 3);
}

}  // namespace
}  // namespace tapcast::platform::scene
