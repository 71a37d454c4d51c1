/*
 * Sends simulated touches into a small scene and checks which objects react, in what order and
 * with what values. World owns the host, the scene and one button; its Press, Move and Release
 * hand a touch to the input and then step one frame so that it is delivered. Handlers and
 * listeners append words to a Log, so comparing it checks order and missing calls together. Tests
 * set up the scene first, then touch it, then compare.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Button.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Slider.h"
#include "platform/scene/TextInput.h"
#include "platform/scene/Toggle.h"

namespace tapcast::platform::scene {
namespace {

using Log = std::vector<std::string>;

// A list that scrolls by dragging, as the scroll views do.
class DragArea final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Keeps only a pointer: the log is not owned and has to outlive this component.
    explicit DragArea(Log& log) : log_(&log) {}
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }

private:
    // Cuts y to a whole number to keep the entries short; the tests drag vertically, so x would
    // tell nothing.
    void Note(const char* what, const PointerEventData& d) {
        log_->push_back(std::string(what) + " " + std::to_string(static_cast<int>(d.position.y)));
    }
    Log* log_;
};

// A button watching its own pointer calls, as the game's button does.
class WatchedButton final : public Cloneable<WatchedButton, Button> {
public:
    explicit WatchedButton(Log& log) : log_(&log) {}
    void OnPointerDown(PointerEventData& d) override {
        // Logged before the base class handles the call, so whatever Button sets off in response
        // comes later in the log.
        log_->push_back("down");
        Button::OnPointerDown(d);
    }
    void OnPointerUp(PointerEventData& d) override {
        log_->push_back("up");
        Button::OnPointerUp(d);
    }

private:
    Log* log_;
};

// An overlay canvas of 1080 x 1920 with a 200 x 100 button at its centre (540, 960).
struct World {
    // The hit test needs all three parts: a canvas, a raycaster on it and an image on the button
    // as the area to hit. Taking any of them away makes a tap miss, as the cases below show.
    World() : scene(host) {
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        buttonObject.GetRectTransform()->SetSizeDelta({200, 100});
        buttonObject.AddComponent<Image>();
        // Captures this, so a World has to stay where it was built; don't copy or move one.
        button.OnClick().AddListener([this] { log.push_back("click"); });
    }
    // The comma runs Press to its end before Release, so a tap takes two frames, one for each.
    void Tap(Vector2 at) { Press(at), Release(); }
    void Press(Vector2 at) {
        // The frame has to come after the touch is recorded, since the step is what delivers it.
        input.TouchDown(at);
        host.StepFrames(1);
    }
    void Move(Vector2 to) {
        input.TouchMove(to);
        host.StepFrames(1);
    }
    void Release() {
        input.TouchUp();
        host.StepFrames(1);
    }

    // Member order matters here. The log and the host come before the scene that uses them and are
    // destroyed after it; the references below are made through the scene in turn, the canvas
    // before its child and the object before its component.
    Log log;
    FrameHost host;
    Scene scene;
    Input& input = scene.GetInput();
    SceneObject& canvas = scene.CreateUiObject("canvas");
    SceneObject& buttonObject = scene.CreateUiObject("button", &canvas);
    WatchedButton& button = buttonObject.AddComponent<WatchedButton>(log);
};

TEST(UiEvents, ATapOnAButtonClicksItUnlessSomethingStopsIt) {
    struct Case {
        const char* name;
        // A plain function pointer, so the setups capture nothing and reach the scene through the
        // World they are given.
        void (*setUp)(World&);
        // The whole log of one tap. {"down", "up"} means that the button was hit but refused the
        // click; an empty log means that the hit never reached it.
        Log expected;
    };
    const std::vector<Case> cases = {
        {"plain tap", [](World&) {}, {"down", "up", "click"}},
        {"not interactable", [](World& w) { w.button.SetInteractable(false); }, {"down", "up"}},
        {"a canvas group forbids interaction",
         [](World& w) { w.canvas.AddComponent<CanvasGroup>().SetInteractable(false); },
         {"down", "up"}},
        {"a canvas group lets hits through", [](World& w) { w.canvas.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, {}},
        {"a nested group ignoring its parents blocks again",
         [](World& w) {
             // The canvas group alone would let the tap fall through. The button's own group
             // ignores its parents, so its default blocking applies and the click comes back.
             w.canvas.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             w.buttonObject.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         {"down", "up", "click"}},
        {"its image is not a hit target", [](World& w) { w.buttonObject.GetComponent<Image>()->SetRaycastTarget(false); }, {}},
        {"its image is disabled", [](World& w) { w.buttonObject.GetComponent<Image>()->SetEnabled(false); }, {}},
        {"the canvas is disabled", [](World& w) { w.canvas.GetComponent<Canvas>()->SetEnabled(false); }, {}},
        {"the raycaster is disabled", [](World& w) { w.canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false); }, {}},
        {"the button component is disabled", [](World& w) { w.button.SetEnabled(false); }, {}},
        {"the button object is inactive", [](World& w) { w.buttonObject.SetActive(false); }, {}},
        {"covered by a later sibling",
         [](World& w) {
             // The cover spans x 340 to 740 and y 760 to 1160, so it takes the tap at (580, 960).
             // It has no handler, yet nothing passes through to the button below.
             SceneObject& cover = w.scene.CreateUiObject("cover", &w.canvas);
             cover.GetRectTransform()->SetSizeDelta({400, 400});
             cover.AddComponent<Image>();
         },
         {}},
        {"an earlier sibling lies below it",
         [](World& w) {
             SceneObject& below = w.scene.CreateUiObject("below", &w.canvas);
             below.GetRectTransform()->SetSizeDelta({400, 400});
             below.AddComponent<Image>();
             // Made after the button, this one would lie on top like the cover; moving it to the
             // front of the sibling list puts it underneath.
             below.SetAsFirstSibling();
         },
         {"down", "up", "click"}},
        {"a mask clips the part under the pointer",
         [](World& w) {
             SceneObject& mask = w.scene.CreateUiObject("mask", &w.canvas);
             mask.GetRectTransform()->SetSizeDelta({100, 100});
             // The mask is 100 wide around x 440, so it spans 390 to 490 and the tap at x 580
             // falls outside it.
             mask.GetRectTransform()->SetAnchoredPosition({-100, 0});
             mask.AddComponent<RectMask>();
             w.buttonObject.SetParent(&mask, true);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World for each case, so no setup leaks into the next.
        World w;
        c.setUp(w);
        // 40 right of the centre and still inside the button, which spans 440 to 640.
        w.Tap({580, 960});
        EXPECT_EQ(w.log, c.expected);
    }
}

TEST(UiEvents, AClickNeedsTheReleaseOverWhatWasPressed) {
    World w;
    w.Press({540, 960});
    EXPECT_TRUE(w.button.IsPressed());
    // Far outside the button. It still gets the "up" because it was the one pressed, but no click,
    // as the release is not over it.
    w.Move({900, 1500});
    w.Release();
    EXPECT_EQ(w.log, (Log{"down", "up"}));
    EXPECT_FALSE(w.button.IsPressed());
}

TEST(UiEvents, ADragPastTheThresholdTakesThePressFromAButtonInsideIt) {
    World w;
    SceneObject& list = w.scene.CreateUiObject("list", &w.canvas);
    list.GetRectTransform()->SetSizeDelta({600, 800});
    // Gives the list an area to hit; the button inside it still takes the press, as the first
    // "down" in the log shows.
    list.AddComponent<Image>();
    list.AddComponent<DragArea>(w.log);
    w.buttonObject.SetParent(&list, true);

    w.Press({540, 960});
    w.Move({540, 965});  // under the threshold of 10 pixels
    // 30 pixels from the press. This one move crosses the threshold, so it logs the begin, the
    // button's "up" and a first drag call, all at 990.
    w.Move({540, 990});
    w.Move({540, 990});  // no movement, no drag call
    w.Move({540, 1000});
    w.Release();
    // No click, although y 1000 is still over the button, which reaches to 1010: once the drag
    // begins, the press is taken from it.
    EXPECT_EQ(w.log, (Log{"down", "begin 990", "up", "drag 990", "drag 1000", "end 1000"}));
    EXPECT_FALSE(w.scene.Events().IsPressed());
}

TEST(UiEvents, PointerOverUiIsAHitTestOfActiveTargetsOrAnOverride) {
    World w;
    EventSystem& events = w.scene.Events();
    w.input.TouchDown({540, 960});
    w.host.StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverUI());
    // The touch is pointer 0, and pointer 1 has no touch, so it is over nothing.
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_FALSE(events.IsPointerOverUI(1));
    // Inside the canvas but off the button. The canvas has no image of its own and so doesn't
    // count as UI under the pointer.
    w.input.TouchMove({100, 100});
    w.host.StepFrames(1);
    EXPECT_FALSE(events.IsPointerOverUI());
    events.SetPointerOverUIOverride(true);
    EXPECT_TRUE(events.IsPointerOverUI());
    // An empty override hands the answer back to the hit test; false would be an override as well.
    events.SetPointerOverUIOverride(std::nullopt);

    EXPECT_EQ(events.RaycastTop({540, 960}), &w.buttonObject);
    EXPECT_EQ(events.ScreenPointOf(w.buttonObject), (Vector2{540, 960}));
    SceneObject& overlay = w.scene.CreateUiObject("overlay");
    Canvas& top = overlay.AddComponent<Canvas>();
    overlay.AddComponent<GraphicRaycaster>();
    top.SetSortingOrder(5);
    SceneObject& dim = w.scene.CreateUiObject("dim", &overlay);
    dim.AddComponent<Image>();
    // Being first among its siblings doesn't put it below the button, which belongs to another
    // canvas: the sorting orders of the canvases decide first. The list below runs from top to
    // bottom.
    dim.SetAsFirstSibling();
    EXPECT_EQ(events.RaycastAll({540, 960}), (std::vector<SceneObject*>{&dim, &w.buttonObject}));
    // Below the first canvas's order, so the button is on top again.
    top.SetSortingOrder(-1);
    EXPECT_EQ(events.RaycastTop({540, 960}), &w.buttonObject);
}

TEST(UiEvents, ASimulatedTapReachesTheObjectWithoutAHitTest) {
    World w;
    // A touch at the button would now miss it. The simulated tap goes to the object directly, and
    // it logs all three calls without a frame being stepped.
    w.buttonObject.GetComponent<Image>()->SetRaycastTarget(false);
    w.scene.Events().SimulateTap(w.buttonObject);
    EXPECT_EQ(w.log, (Log{"down", "up", "click"}));
}

TEST(UiEvents, ClickListenersAddedInCodeGoWhileSceneWiredOnesStay) {
    World w;
    // Added after the World's "click" listener but called before it: persistent listeners run
    // first.
    w.button.OnClick().AddPersistentListener([&] { w.log.push_back("scene"); });
    w.button.OnClick().AddListener([&] {
        w.log.push_back("second");
        // A listener added while the event is being invoked waits for the next invocation, so its
        // word is missing from the first log.
        w.button.OnClick().AddListener([&] { w.log.push_back("added meanwhile"); });
    });
    w.button.OnClick().Invoke();
    EXPECT_EQ(w.log, (Log{"scene", "click", "second"}));
    w.log.clear();
    // Removes "click", "second" and the one added during the call; the persistent listener stays
    // and has its own count.
    w.button.OnClick().RemoveAllListeners();
    w.button.OnClick().AddListener([&] { w.log.push_back("only"); });
    w.button.OnClick().Invoke();
    EXPECT_EQ(w.log, (Log{"scene", "only"}));
    EXPECT_EQ(w.button.OnClick().ListenerCount(), 1u);
    EXPECT_EQ(w.button.OnClick().PersistentListenerCount(), 1u);
}

TEST(UiEvents, TogglesSlidersAndTextInputsKeepAValueAndTellItsChanges) {
    World w;
    Log changes;

    SceneObject& toggleObject = w.scene.CreateUiObject("toggle", &w.canvas);
    toggleObject.AddComponent<Image>();
    toggleObject.GetRectTransform()->SetAnchoredPosition({0, 400});
    Toggle& toggle = toggleObject.AddComponent<Toggle>();
    Image& check = w.scene.CreateUiObject("check", &toggleObject).AddComponent<Image>();
    toggle.SetCheckGraphic(&check);
    toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on ? "on" : "off"); });
    // Assigning the graphic applies the toggle's state at once, and a new toggle is off.
    EXPECT_FALSE(check.Enabled());
    // The toggle sits 400 above the centre, at y 960 + 400 = 1360.
    w.Tap({540, 1360});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    // Turns it off in silence. The next call then finds the value unchanged and doesn't notify
    // either, so "on" stays the single entry.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_EQ(changes, (Log{"on"}));

    SceneObject& sliderObject = w.scene.CreateUiObject("slider", &w.canvas);
    sliderObject.GetRectTransform()->SetAnchoredPosition({0, -400});
    sliderObject.GetRectTransform()->SetSizeDelta({400, 40});
    sliderObject.AddComponent<Image>();
    Slider& slider = sliderObject.AddComponent<Slider>();
    RectTransform& fill = *w.scene.CreateUiObject("fill", &sliderObject).GetRectTransform();
    slider.SetFillRect(&fill);
    slider.SetRange(0, 10);
    // Multiplied by ten so that 7.5 shows up as "75" and isn't cut to 7.
    slider.OnValueChanged().AddListener([&](float v) { changes.push_back(std::to_string(static_cast<int>(v * 10))); });
    // Three quarters along the slider's 400 units.
    w.Tap({540 + 100, 560});
    // The slider spans x 340 to 740, so the tap at 640 is 300 / 400 = 0.75 along the range 0 to
    // 10. The fill follows through its right anchor.
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.75f);
    // Rounds the current value at once, 7.5 to 8, and reports it as a change ("80").
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.Value(), 8);
    // Clamped to the top of the range before it is stored and reported, hence "100" and not "420".
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
    EXPECT_EQ(changes, (Log{"on", "75", "80", "100"}));

    SceneObject& inputObject = w.scene.CreateUiObject("input", &w.canvas);
    inputObject.GetRectTransform()->SetAnchoredPosition({0, 700});
    inputObject.AddComponent<Image>();
    TextInput& field = inputObject.AddComponent<TextInput>();
    Label& shown = w.scene.CreateUiObject("text", &inputObject).AddComponent<Label>();
    field.SetTextComponent(&shown);
    // "money" fills the limit exactly. The "!" after it is dropped without a change event, and the
    // backspace then takes the y.
    field.SetCharacterLimit(5);
    Log edits;
    field.OnValueChanged().AddListener([&](const std::string& t) { edits.push_back(t); });
    field.OnEndEdit().AddListener([&](const std::string& t) { edits.push_back("end " + t); });
    field.Type("ignored");  // not focused yet
    w.Tap({540, 1660});
    EXPECT_TRUE(field.IsFocused());
    field.Type("money");
    field.Type("!");
    field.Backspace();
    field.DeactivateInputField();
    // "ignored" left no entry because typing needs focus, and leaving the field reports the final
    // text once.
    EXPECT_EQ(edits, (Log{"money", "mone", "end mone"}));
    EXPECT_EQ(shown.Text(), "mone");
}

}  // namespace
}  // namespace tapcast::platform::scene
