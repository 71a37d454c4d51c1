// The area screens, laid out by data/scene/AreaScreens.json: the area screen (a popup with the
// two-page slider, the dots, the arrows, the area's name, the stepped bar with its price labels
// and the relocate button; during a wait the wait's bar, the time left and the video button),
// the relocation reward screen, and the area button on the top panel.

#include <fmt/format.h>

#include <memory>
#include <string>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/area/UI/UiAreaButton.h"
#include "features/area/UI/UiAreaPanel.h"
#include "features/area/UI/UiAreaRewardScreen.h"
#include "features/area/UI/UiAreaScreen.h"
#include "features/area/UI/UiAreaScreenItem.h"
#include "features/area/UI/UiAreaScreenSliderItem.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/texts/TimeSpanFormat.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiAligners.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using Popup = GameSceneParts::Popup;

// A "{0} {1}" text format of the member `name`, refused when the two arguments do not fit it.
std::string ReadArgsFormat(const ConfigJsonReader& r, std::string_view name) {
    // The reference is enough for the check, and the return makes a copy, so the result does not
    // depend on the reader's lifetime.
    const std::string& format = r.String(name);
    // A trial run with sample arguments; its text is thrown away and just the exception matters.
    // "{0} {1}" gives "5 mins" and passes, while "{2}" or an unclosed brace throws and is reported
    // against the member at load instead of failing later on screen. Both samples are strings, so
    // a numeric specifier such as "{0:d}" is refused too. A format that leaves out one argument
    // still passes, as fmt ignores extra ones.
    try {
        (void)fmt::format(fmt::runtime(format), "5", "mins");
    } catch (const fmt::format_error& e) {
        r.Fail(name, std::string("not a format of {0} and {1}: ") + e.what());
    }
    return format;
}

// The check gives back a description of what is wrong, or nothing for a good format, so a value
// present means refusal and becomes the failure's message.
std::string ReadTimeFormat(const ConfigJsonReader& r, std::string_view name) {
    const std::string& format = r.String(name);
    if (const std::optional<std::string> wrong = shell::TimeSpanFormat::Check(format)) r.Fail(name, *wrong);
    return format;
}

// The switch animation: an idle state, and "HIDE" entered on the trigger, held for its
// duration and left for the idle state again.
std::shared_ptr<platform::scene::AnimatorController> SwitchController(float hideSecs) {
    using namespace platform::scene;
    auto controller = std::make_shared<AnimatorController>();
    // The trigger and the end state take their names from the panel's own constants, so the panel
    // and this controller keep using the same strings. Renaming one here by hand would break the
    // link between them.
    controller->parameters = {{features::UiAreaPanel::ANIMATOR_PARAMETER_NAME, AnimatorParameterType::Trigger, 0}};
    AnimatorLayerData layer;
    layer.name = "Base";
    layer.defaultState = "IDLE";
    layer.states = {{"IDLE", {"idle", 1.f, true, {}, {}}, 1},
                    {features::UiAreaPanel::ANIMATOR_END_STATE_NAME, {"hide", hideSecs, false, {}, {}}, 1}};
    // The first transition names no source state and waits for the trigger. The second has no
    // condition, so the end of the hide state's time alone brings the layer back to idle, and no
    // second trigger is needed.
    layer.transitions = {
        {"", features::UiAreaPanel::ANIMATOR_END_STATE_NAME,
         {{features::UiAreaPanel::ANIMATOR_PARAMETER_NAME, AnimatorConditionMode::If, 0}}, false, 1},
        {features::UiAreaPanel::ANIMATOR_END_STATE_NAME, "IDLE", {}, true, 1},
    };
    controller->layers.push_back(std::move(layer));
    return controller;
}

// One slider page with its picture and multiplier, fading with its distance from the centre.
void BuildPage(platform::scene::Scene& scene, SceneObject& slider, features::UiSliderView& view, int index,
               float invisibleDelta, const ConfigJsonReader& r, features::UiAreaPanel& panel) {
    // The index gives the page its name, Page0 or Page1, and its slot in both the slider and the
    // panel. Both pages are read from the same values, so they start in the same place and the
    // slider has to move them apart.
    SceneObject& page = SceneReads::Object(scene, slider, "Page" + std::to_string(index), r);
    auto& sliderItem = page.AddComponent<features::UiAreaScreenSliderItem>();
    sliderItem._rt = page.GetRectTransform();
    sliderItem._invisibleDelta = invisibleDelta;
    auto& item = page.AddComponent<features::UiAreaScreenItem>();
    platform::scene::Image& pic = SceneReads::AddImage(scene, page, r, "Pic");
    platform::scene::Image& multBack = SceneReads::AddImage(scene, page, r, "Mult");
    platform::scene::Label& multText = SceneReads::AddLabel(scene, multBack.Owner(), r, "MultText");
    item._picImage = &pic;
    item._multGO = &multBack.Owner();
    item._multText = &multText;
    // These lists hold everything that fades with the page. A new picture or text on the page has
    // to be added here as well, or it would stay solid while the rest fades. The multiplier's text
    // is a child of its back, so hiding the back hides both.
    sliderItem._images = {&pic, &multBack};
    sliderItem._texts = {&multText};
    // The slider's item and the panel's item with the same index sit on the same page object: the
    // first moves and fades it, the second holds what is drawn on it. The two indexes must stay
    // equal, or a page would show the content meant for the other.
    view._items[static_cast<std::size_t>(index)] = &sliderItem;
    panel._items[static_cast<std::size_t>(index)] = &item;
}

features::UiAreaScreenNavButton& BuildArrow(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                                           const char* name) {
    ui::UiButton& button = GameSceneParts::AddButton(scene, parent, r, name);
    auto& arrow = button.Owner().AddComponent<features::UiAreaScreenNavButton>();
    arrow._button = &button;
    // The picture is looked up on the button's own object, so it is the same image the button was
    // built with and not a second one.
    arrow._image = button.Owner().GetComponent<platform::scene::Image>();
    return arrow;
}

void BuildDots(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r, features::UiAreaPanel& panel) {
    SceneObject& row = SceneReads::Object(scene, parent, "Dots", r);
    auto& dots = row.AddComponent<features::UiNavPointsView>();
    dots._pointOnSprite = r.String("OnSprite");
    dots._pointOffSprite = r.String("OffSprite");
    auto& aligner = row.AddComponent<ui::UiHorizontalAligner>();
    // The row is its own holder: the dots are its children and are spread within its rectangle.
    aligner._holderRT = row.GetRectTransform();
    aligner._space = r.NotNegativeFloat("Space");
    const int count = r.Int("Count");
    // Checked before the loop, since a count of zero or less would make no dots and leave an empty
    // row without any error.
    if (count < 1) r.Fail("Count", "must be positive");
    for (int i = 0; i < count; ++i) {
        // Every dot is read from the same values and so starts at the same position; the aligner
        // is what spreads them by the space. A count of 3 gives Dot0, Dot1 and Dot2, in the order
        // in which they enter the aligner.
        platform::scene::Image& dot = SceneReads::AddImage(scene, row, r, "Dot");
        dot.Owner().SetName("Dot" + std::to_string(i));
        aligner._items.emplace_back(dot.Owner().GetRectTransform());
    }
    dots._aligner = &aligner;
    panel._navPoints = &dots;
}

// The area's progress: the stepped bar with its glow and the three price labels.
SceneObject& BuildAreaBar(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                          features::UiAreaPanel& panel) {
    // The glow, the bar and the labels share this group, which is returned so that the screen can
    // hold the whole of it as one object.
    SceneObject& group = SceneReads::Object(scene, parent, "AreaBar", r);
    // The glow lies under the bar, a halo round it.
    platform::scene::Image& glow = SceneReads::AddImage(scene, group, r, "Glow");
    platform::scene::Image& back = SceneReads::AddImage(scene, group, r, "Back");
    auto& bar = back.Owner().AddComponent<features::UiBarSlicedView>();
    bar._fillerRT = SceneReads::AddImage(scene, back.Owner(), r, "Filler").Owner().GetRectTransform();
    // Just the image is switched off, not its object, so the bar can bring the glow back by
    // enabling the image it is given on the next line.
    glow.SetEnabled(false);
    bar._effectImage = &glow;
    // The full width comes from the data and is not measured from the back, so the two have to be
    // changed together when the bar is resized.
    bar._maxWidth = r.PositiveFloat("MaxWidth");
    panel._progressBar = &bar;
    // The order carries meaning: start, middle and end of the bar are entries 0, 1 and 2.
    panel._barTexts = {&SceneReads::AddLabel(scene, group, r, "Label0"), &SceneReads::AddLabel(scene, group, r, "LabelHalf"),
                       &SceneReads::AddLabel(scene, group, r, "LabelFull")};
    return group;
}

// Builds the button with all its looks at once: the two sprites, the main text, the story lock
// text and the row of icons. The lock text and the icons start hidden, so the plain button is what
// is seen until the component changes it.
ui::UiButton& BuildRelocateButton(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                                  features::UiAreaPanel& panel) {
    ui::UiButton& button = GameSceneParts::AddButton(scene, parent, r, "Relocate");
    SceneObject& object = button.Owner();
    auto& reloc = object.AddComponent<features::UiAreaScreenRelocButton>();
    const ConfigJsonReader values = r.Object("Relocate");
    reloc._greenSprite = values.String("GreenSprite");
    reloc._greySprite = values.String("GreySprite");
    reloc._button = &button;
    reloc._image = object.GetComponent<platform::scene::Image>();
    // The caption is used without a check, so the button's values must give it one.
    reloc._mainText = GameSceneParts::CaptionOf(object)->GetComponent<platform::scene::Label>();
    SceneObject& storyLock = GameSceneParts::AddText(scene, object, values, "StoryLock");
    storyLock.SetActive(false);
    reloc._storyLockTextGO = &storyLock;
    const float space = values.NotNegativeFloat("StuffIconsSpace");
    for (int i = 0; i < features::UiAreaScreenRelocButton::kStoryStuffsShown; ++i) {
        platform::scene::Image& icon = SceneReads::AddImage(scene, object, values, "StuffIcon");
        icon.Owner().SetName("StuffIcon" + std::to_string(i));
        platform::scene::RectTransform& rt = *icon.Owner().GetRectTransform();
        // Shifts each icon from the position in the data by its distance from index 1. With a
        // space of 40, index 0 moves by -40, index 1 stays and index 2 moves by 40. The row is
        // centred on that position for three icons; another number of icons needs another middle
        // index here.
        rt.SetAnchoredPositionX(rt.AnchoredPosition().x + space * static_cast<float>(i - 1));
        icon.Owner().SetActive(false);
        reloc._stuffsImages.emplace_back(&icon);
    }
    panel._relocButton = &reloc;
    return button;
}

// The wait: its bar and the time left.
void BuildRelocateBar(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                      features::UiAreaScreen& screen) {
    // The bar and the time text are children of this group, so the single switch at the end hides
    // both, and the screen needs just this object to show the wait.
    SceneObject& group = SceneReads::Object(scene, parent, "RelocateBar", r);
    platform::scene::Image& back = SceneReads::AddImage(scene, group, r, "Back");
    auto& bar = back.Owner().AddComponent<ui::UiProgressBar>();
    bar._fillerRT = SceneReads::AddImage(scene, back.Owner(), r, "Filler").Owner().GetRectTransform();
    bar._offsetRight = r.NotNegativeFloat("OffsetRight");
    screen._postponedRelocateBar = &bar;
    const ConfigJsonReader time = r.Object("Time");
    screen._postponedRelocateText = &SceneReads::AddLabel(scene, group, r, "Time");
    screen._postponedRelocateTextFormat = ReadTimeFormat(time, "Format");
    screen._relocateBar = &group;
    group.SetActive(false);
}

// The video button of the wait, with the text of each of its two looks beside its mark.
void BuildAdButton(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r,
                   features::UiAreaScreen& screen) {
    features::UiAdButton& ad = GameSceneParts::AddAdButton(scene, parent, r, "Ad");
    const ConfigJsonReader values = r.Object("Ad");
    // Each text is put inside the object of its own look, so it appears and disappears with that
    // look and needs no switching of its own. Both looks must already be set on the button at this
    // point.
    platform::scene::Label& video = SceneReads::AddLabel(scene, ad._btnStateRegular.Require(), values, "VideoText");
    platform::scene::Label& ticket = SceneReads::AddLabel(scene, ad._btnStateAdSkipTicket.Require(), values, "TicketText");
    // Markup in the two formats is to be drawn as styling, not as plain characters.
    video.SetRichTextEnabled(true);
    ticket.SetRichTextEnabled(true);
    screen._postponedRelocateAdText = &video;
    screen._postponedRelocateAdSkipText = &ticket;
    // The format sits in the same data object as the label's layout, so the text and its place are
    // edited together.
    screen._postponedRelocateAdTextFormat = ReadArgsFormat(values.Object("VideoText"), "Format");
    screen._postponedRelocateAdSkipTextFormat = ReadArgsFormat(values.Object("TicketText"), "Format");
    screen._uiAdButton = &ad;
    // The whole button starts hidden, whichever look is chosen, because it belongs to the wait and
    // not to the usual state of the screen.
    ad.Owner().SetActive(false);
}

// Builds the screen from the outside in: popup, panel, slider with its pages, then the controls
// over it. The panel gets the parts that change with the area on view, and the screen gets those
// of the wait and the buttons it listens to.
void BuildAreaScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "AreaScreen", r);
    SceneObject& window = *popup.window;
    auto& screen = GameSceneParts::AddScreen<features::UiAreaScreen>(popup);
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");

    const ConfigJsonReader p = r.Object("Panel");
    SceneObject& panelObject = scene.CreateUiObject("Panel", &window);
    // Anchors at opposite corners with no size of its own make the panel exactly as large as the
    // window, so positions inside it can be read as positions in the window.
    panelObject.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    panelObject.GetRectTransform()->SetSizeDelta({0, 0});
    auto& panel = panelObject.AddComponent<features::UiAreaPanel>();
    auto& animator = panelObject.AddComponent<platform::scene::Animator>();
    // A positive time is demanded because the hide state lasts exactly this long before it returns
    // to idle.
    animator.SetController(SwitchController(p.PositiveFloat("HideSecs")));
    panel._viewAnimator = &animator;

    const ConfigJsonReader s = p.Object("Slider");
    SceneObject& sliderObject = SceneReads::Object(scene, panelObject, "Slider", s);
    SceneReads::ImageOn(sliderObject, s);  // takes the drags
    // Clips the pages to the slider's rectangle, so a page that waits outside or is on its way in
    // is not drawn over the rest of the window.
    sliderObject.AddComponent<platform::scene::RectMask>();
    auto& slider = sliderObject.AddComponent<features::UiSliderView>();
    slider._outsideDeltaRTPos = s.PositiveFloat("OutsidePos");
    slider._switchDeltaCursorPos = s.PositiveFloat("SwitchDistance");
    slider._moveStep = s.PositiveFloat("MoveSpeed");
    slider._springDeltaK = s.PositiveFloat("SpringK");
    slider._springStep = s.PositiveFloat("SpringSpeed");
    slider._slowdownMaxDelta = s.NotNegativeFloat("SlowdownMaxDelta");
    slider._slowdownK = s.NotNegativeFloat("SlowdownK");
    // A page would approach its target without end at no speed, and every later switch would
    // be refused while it "moves".
    slider._slowdownMin = s.PositiveFloat("SlowdownMin");
    // Belongs to the pages and not to the slider component: it is read once here and handed to
    // both, so they fade over the same distance.
    const float invisibleDelta = s.PositiveFloat("InvisibleDelta");
    panel._sliderView = &slider;
    // Two pages are enough for any number of areas, since one is on view while the other comes in.
    // The loop has to follow the creation of the slider and the panel, as each page writes itself
    // into both.
    for (int i = 0; i < 2; ++i) BuildPage(scene, sliderObject, slider, i, invisibleDelta, p.Object("Page"), panel);

    features::UiAreaScreenNavButton& left = BuildArrow(scene, panelObject, p, "Left");
    features::UiAreaScreenNavButton& right = BuildArrow(scene, panelObject, p, "Right");
    panel._toLeftButton = &left;
    panel._toRightButton = &right;
    // The screen takes the plain buttons out of the same two arrows the panel holds, so a press
    // and the arrow's look concern one object.
    screen._leftButton = &left._button.Require();
    screen._rightButton = &right._button.Require();
    BuildDots(scene, panelObject, p.Object("Dots"), panel);
    panel._nameText = &SceneReads::AddLabel(scene, panelObject, p, "Name");
    screen._areaBar = &BuildAreaBar(scene, panelObject, p.Object("AreaBar"), panel);
    screen._relocateButton = &BuildRelocateButton(scene, panelObject, p, panel);
    BuildRelocateBar(scene, panelObject, p.Object("RelocateBar"), screen);
    BuildAdButton(scene, panelObject, p, screen);
    screen._areaPanel = &panel;
    // The screen is registered last, once its fields and its panel are filled in.
    ui.AddScreen(screen);
}

// A plain popup: its icon is fixed by the data, and the screen holds just the money text and the
// collect button. No close button is built here, so collecting is the way out that this layout
// offers.
void BuildRewardScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "AreaRewardScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiAreaRewardScreen>(popup);
    SceneReads::AddImage(scene, *popup.window, r, "Icon");
    screen._moneyText = &SceneReads::AddLabel(scene, *popup.window, r, "Money");
    screen._collectButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Collect");
    ui.AddScreen(screen);
}

void BuildAreaButton(platform::scene::Scene& scene, ui::UiMainPanels& panels, const ConfigJsonReader& r) {
    ui::UiTopPanel& top = panels.TopPanel.Require();
    // The button is placed under the top panel's object and not in a popup, so it is not
    // registered as a screen; the panel's slot at the end is what makes it known.
    SceneObject& object = SceneReads::Object(scene, top.Owner(), "AreaButton", r);
    SceneReads::ImageOn(object, r);
    ui::UiButton& button = object.AddComponent<ui::UiButton>();
    auto& areaButton = object.AddComponent<features::UiAreaButton>();
    areaButton._button = &button;
    // The body pulses; the filler and the content scale with it.
    SceneObject& body = scene.CreateUiObject("Body", &object);
    body.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    body.GetRectTransform()->SetSizeDelta({0, 0});
    areaButton._anim._body = &body.GetTransform();
    platform::scene::Image& filler = SceneReads::AddImage(scene, body, r, "Filler");
    // The filler is revealed from one side by its amount and keeps its size, so its picture is cut
    // and not squeezed. An amount of 0.25 shows a quarter of it; the starting 0 shows nothing.
    filler.SetType(platform::scene::ImageType::Filled);
    filler.SetFillMethod(platform::scene::FillMethod::Horizontal);
    filler.SetFillOrigin(0);
    filler.SetFillAmount(0);
    areaButton._filler = &filler;
    // The content is a child of the body and so takes over its scale, while keeping a rectangle of
    // its own that can be animated apart from the body.
    SceneObject& content = scene.CreateUiObject("Content", &body);
    content.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    content.GetRectTransform()->SetSizeDelta({0, 0});
    features::UiAreaButtonContentAnim& contentAnim = areaButton._anim._contentAnim;
    contentAnim._contentRT = content.GetRectTransform();
    contentAnim._iconImage = &SceneReads::AddImage(scene, content, r, "Icon");
    platform::scene::Label& progress = SceneReads::AddLabel(scene, content, r, "Progress");
    // The icon starts visible and the text hidden, so the two do not overlap before the content
    // animation first swaps them.
    progress.Owner().SetActive(false);
    contentAnim._progressText = &progress;
    top.AreaButton.Widget = &areaButton;
}

}  // namespace

// Each of the three parts reads its own section of one data file and none needs another to be
// built first. The top panel must exist before this call, as the last part hangs its button on it.
void GameSceneObjects::BuildAreaScreens(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                        ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "AreaScreens");
    const ConfigJsonReader& values = file.Root();
    BuildAreaScreen(scene, canvasRoot, ui, values.Object("Area"));
    BuildRewardScreen(scene, canvasRoot, ui, values.Object("Reward"));
    BuildAreaButton(scene, panels, values.Object("Button"));
}

}  // namespace tapcast::root
