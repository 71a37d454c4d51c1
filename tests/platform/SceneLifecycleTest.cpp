/*
 * Runs small scenes on a simulated frame host and compares the results with exact expectations,
 * mainly the order of lifecycle calls. A World joins a host, a scene and a log; probes attached to
 * its objects append a line per call, and optional hooks let a probe change the scene in the
 * middle of a step. The table-driven test plays every script in a fresh World and compares the log
 * before that World is torn down. Further tests cover handles, sibling order, reparenting, lookup,
 * instantiation and teardown. The log must outlive the scene, because destroying a scene still
 * writes to it.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {
namespace {

using Log = std::vector<std::string>;

// Notes every lifecycle call as "<frame>:<object>.<call>".
class Probe final : public Cloneable<Probe, Behaviour> {
public:
    // Keeps a pointer to the caller's log, so the log must outlive the probe. An instantiated copy
    // writes to the same log as its template.
    explicit Probe(Log& log) : log_(&log) {}

    // Optional hooks, skipped while empty. Each runs after its call has been noted, so whatever
    // the hook causes appears in the log after the call that caused it.
    std::function<void()> onStart;
    std::function<void()> onFixed;
    std::function<void()> onUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

    void OnCreated() override { Note("created"); }
    void OnEnable() override { Note("enable"); }
    void Start() override {
        Note("start");
        if (onStart) onStart();
    }
    void FixedUpdate() override {
        Note("fixed");
        if (onFixed) onFixed();
    }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisable() override {
        Note("disable");
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

private:
    // The number is the current host's frame count, or 0 without a host. Calls made before the
    // first StepFrames therefore get 0, and calls made between two frames carry the number of the
    // frame just finished.
    void Note(const char* what) {
        const FrameHost* host = FrameHost::Current();
        log_->push_back(std::to_string(host != nullptr ? host->FrameCount() : 0) + ":" + Name() + "." + what);
    }
    Log* log_;
};

// A fixed simulated delta makes the number of fixed steps per frame predictable: with the default
// step of 0.02, a delta of 0.04 gives two in every frame.
FrameHostSettings Sim(double delta, double fixed = 0.02) {
    FrameHostSettings s;
    s.simulatedDelta = delta;
    s.fixedDelta = fixed;
    return s;
}

// Members are built in the order log, host, scene and destroyed in reverse, so the scene goes
// first while the host it was built on and the log still exist.
struct World {
    explicit World(double delta = 0.02) : host(Sim(delta)), scene(host) {
        // Probe::Note reads the frame number through FrameHost::Current(), so the host has to be
        // current before a script runs.
        host.MakeCurrent();
        scene.MakeCurrent();
    }
    Log log;  // outlives the scene: its destruction is logged
    FrameHost host;
    Scene scene;
    // Without a parent the object becomes a root of the scene.
    SceneObject& Object(const char* name, SceneObject* parent = nullptr) { return scene.CreateObject(name, parent); }
    Probe& ProbeOn(SceneObject& object) { return object.AddComponent<Probe>(log); }
};

// One script and the log it must leave. The expectation ends with the script: calls made while the
// World is torn down come after the comparison.
struct LifecycleCase {
    const char* name;
    double delta;
    std::function<void(World&)> act;
    Log expected;
};

// Within a frame, each phase runs over the whole scene before the next phase begins, which is why
// the expected logs group by call and not by object.
TEST(SceneLifecycle, CallsComeInTheOneDocumentedOrder) {
    const std::vector<LifecycleCase> cases = {
        {"created active: created and enabled at once, started by the next frame", 0.02,
         [](World& w) {
             w.ProbeOn(w.Object("a"));
             w.host.StepFrames(2);
         },
         {"0:a.created", "0:a.enable", "1:a.start", "1:a.fixed", "1:a.update", "1:a.end", "2:a.fixed", "2:a.update", "2:a.end"}},
        {"created inactive: created only; enabled and started when first activated", 0.02,
         [](World& w) {
             SceneObject& a = w.Object("a");
             // Deactivated before the probe is added, so that adding it logs created without
             // enable.
             a.SetActive(false);
             w.ProbeOn(a);
             w.host.StepFrames(1);
             a.SetActive(true);
             w.host.StepFrames(1);
         },
         {"0:a.created", "1:a.enable", "2:a.start", "2:a.fixed", "2:a.update", "2:a.end"}},
        {"fixed steps: 0..n per frame from the accumulator, before the update", 0.05,
         [](World& w) {
             // The accumulator holds 0.05 in frame 1, which pays for two steps of 0.02 and leaves
             // 0.01. Frame 2 then starts with 0.06 and runs three.
             w.ProbeOn(w.Object("a"));
             w.host.StepFrames(2);
         },
         {"0:a.created", "0:a.enable", "1:a.start", "1:a.fixed", "1:a.fixed", "1:a.update", "1:a.end", "2:a.fixed",
          "2:a.fixed", "2:a.fixed", "2:a.update", "2:a.end"}},
        {"destroyed: disabled then destroyed, no further call", 0.02,
         [](World& w) {
             SceneObject& a = w.Object("a");
             w.ProbeOn(a);
             w.host.StepFrames(1);
             // Destroyed between frames, so both calls are logged with number 1; the following
             // frame must add nothing.
             a.Destroy();
             w.host.StepFrames(1);
         },
         {"0:a.created", "0:a.enable", "1:a.start", "1:a.fixed", "1:a.update", "1:a.end", "1:a.disable", "1:a.destroy"}},
        {"a parent deactivated: its tree disabled in hierarchy order; re-enabled without a second start", 0.02,
         [](World& w) {
             SceneObject& p = w.Object("p");
             SceneObject& c = w.Object("c", &p);
             w.ProbeOn(p);
             w.ProbeOn(c);
             w.host.StepFrames(1);
             // Frame 2 runs with the whole tree off and leaves no entry. The enables after it are
             // still numbered 2, and frame 3 goes straight to the fixed step because both probes
             // have already started.
             p.SetActive(false);
             w.host.StepFrames(1);
             p.SetActive(true);
             w.host.StepFrames(1);
         },
         {"0:p.created", "0:p.enable", "0:c.created", "0:c.enable", "1:p.start", "1:c.start", "1:p.fixed", "1:c.fixed",
          "1:p.update", "1:c.update", "1:p.end", "1:c.end", "1:p.disable", "1:c.disable", "2:p.enable", "2:c.enable",
          "3:p.fixed", "3:c.fixed", "3:p.update", "3:c.update", "3:p.end", "3:c.end"}},
        {"a child inactive of its own stays disabled when its parent comes back", 0.02,
         [](World& w) {
             SceneObject& p = w.Object("p");
             SceneObject& c = w.Object("c", &p);
             w.ProbeOn(c);
             // The child's own flag causes the single disable. Toggling the parent afterwards
             // changes nothing for c, which is off by itself, and p has no probe to log anything.
             c.SetActive(false);
             p.SetActive(false);
             p.SetActive(true);
         },
         {"0:c.created", "0:c.enable", "0:c.disable"}},
        {"a tree destroyed: every disable, then every destroy", 0.02,
         [](World& w) {
             SceneObject& p = w.Object("p");
             w.ProbeOn(p);
             w.ProbeOn(w.Object("c", &p));
             // The disables run through the whole tree before the first destroy, so a component
             // being destroyed finds the rest of its tree already disabled.
             p.Destroy();
         },
         {"0:p.created", "0:p.enable", "0:c.created", "0:c.enable", "0:p.disable", "0:c.disable", "0:p.destroy", "0:c.destroy"}},
        {"an inactive tree destroyed: destroyed without disable", 0.02,
         [](World& w) {
             SceneObject& a = w.Object("a");
             a.SetActive(false);
             w.ProbeOn(a);
             // The probe was created but not enabled, so there is no enable for a disable to
             // answer.
             a.Destroy();
         },
         {"0:a.created", "0:a.destroy"}},
        {"a component disabled: no steps until enabled again", 0.02,
         [](World& w) {
             Probe& a = w.ProbeOn(w.Object("a"));
             // Enable had already run when the probe was added, hence the disable at frame 0. The
             // start is still owed and comes in frame 2, the first frame that finds the probe
             // enabled.
             a.SetEnabled(false);
             w.host.StepFrames(1);
             a.SetEnabled(true);
             w.host.StepFrames(1);
         },
         {"0:a.created", "0:a.enable", "0:a.disable", "1:a.enable", "2:a.start", "2:a.fixed", "2:a.update", "2:a.end"}},
        {"a component added during an update starts with the next frame", 0.02,
         [](World& w) {
             Probe& a = w.ProbeOn(w.Object("a"));
             // The hook clears itself as its last statement, so exactly one b is made. In frame 1,
             // b gets created and enable but no end, since it has not started yet.
             a.onUpdate = [&w, &a] {
                 w.ProbeOn(w.Object("b"));
                 a.onUpdate = nullptr;
             };
             w.host.StepFrames(2);
         },
         {"0:a.created", "0:a.enable", "1:a.start", "1:a.fixed", "1:a.update", "1:b.created", "1:b.enable", "1:a.end",
          "2:b.start", "2:a.fixed", "2:b.fixed", "2:a.update", "2:b.update", "2:a.end", "2:b.end"}},
        {"turned off by an earlier one's update: no later step that frame; back on: its steps from that point", 0.02,
         [](World& w) {
             w.ProbeOn(w.Object("a"));
             Probe& b = w.ProbeOn(w.Object("b"));
             SceneObject& c = w.Object("c");
             w.ProbeOn(c);
             w.host.StepFrames(1);
             // Drops the entries of the first frame, so the expectation covers frames 2 to 4
             // alone.
             w.log.clear();
             // c comes after b in the hierarchy: its fixed step of frame 2 has already run, but
             // its update and end are still ahead and must be dropped.
             b.onUpdate = [&c] { c.SetActive(false); };
             w.host.StepFrames(2);
             // In frame 4 the fixed phase is over when c comes back, so c gets enable, update and
             // end but no fixed step. It started in frame 1 and does not start again.
             b.onUpdate = [&c] { c.SetActive(true); };
             w.host.StepFrames(1);
         },
         {"2:a.fixed", "2:b.fixed", "2:c.fixed", "2:a.update", "2:b.update", "2:c.disable", "2:a.end", "2:b.end",
          "3:a.fixed", "3:b.fixed", "3:a.update", "3:b.update", "3:a.end", "3:b.end",
          "4:a.fixed", "4:b.fixed", "4:a.update", "4:b.update", "4:c.enable", "4:c.update", "4:a.end", "4:b.end", "4:c.end"}},
        {"turned off in a fixed step: left out of the frame's next fixed steps", 0.04,
         [](World& w) {
             SceneObject& a = w.Object("a");
             w.ProbeOn(a);
             Probe& b = w.ProbeOn(w.Object("b"));
             w.host.StepFrames(1);
             w.log.clear();
             // A delta of 0.04 gives two fixed steps. In the first, a has already run when b turns
             // it off; in the second, b runs alone. Clearing the hook keeps it to one run.
             b.onFixed = [&a, &b] {
                 a.SetActive(false);
                 b.onFixed = nullptr;
             };
             w.host.StepFrames(1);
         },
         {"2:a.fixed", "2:b.fixed", "2:a.disable", "2:b.fixed", "2:b.update", "2:b.end"}},
        {"turned on by a later one's start: started the next frame", 0.02,
         [](World& w) {
             SceneObject& a = w.Object("a");
             a.SetActive(false);
             w.ProbeOn(a);
             Probe& b = w.ProbeOn(w.Object("b"));
             // The start phase has already passed a when b's start activates it. Until its own
             // start in frame 2, a gets no fixed step, update or end.
             b.onStart = [&a] { a.SetActive(true); };
             w.host.StepFrames(2);
         },
         {"0:a.created", "0:b.created", "0:b.enable", "1:b.start", "1:a.enable", "1:b.fixed", "1:b.update", "1:b.end",
          "2:a.start", "2:a.fixed", "2:b.fixed", "2:a.update", "2:b.update", "2:a.end", "2:b.end"}},
        {"an instantiated tree: every created, then every enable, in hierarchy order", 0.02,
         [](World& w) {
             SceneObject& t = w.Object("t");
             // An inactive template gives an inactive copy, so Instantiate logs the created calls
             // alone and the enables wait for SetActive. The copies keep the names t and u, which
             // is why the same two created entries appear twice.
             t.SetActive(false);
             w.ProbeOn(t);
             w.ProbeOn(w.Object("u", &t));
             SceneObject& copy = w.scene.Instantiate(t);
             copy.SetActive(true);
         },
         {"0:t.created", "0:u.created", "0:t.created", "0:u.created", "0:t.enable", "0:u.enable"}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World per case starts the frame count, the accumulator and the log from zero.
        World w(c.delta);
        c.act(w);
        EXPECT_EQ(w.log, c.expected);
    }
}

TEST(SceneLifecycle, DestroyedObjectsReadAbsentAtOnceAndAreFreedAfterTheStep) {
    World w;
    SceneObject& a = w.Object("a");
    Probe& probe = w.ProbeOn(a);
    Ref<SceneObject> object = &a;
    Ref<Probe> component = &probe;
    Ref<Transform> transform = &a.GetTransform();
    // The refs must be valid first, or the checks for absence below would prove nothing.
    ASSERT_TRUE(object && component && transform);

    a.Destroy();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_EQ(object.Get(), nullptr);
    // Access through an absent ref throws instead of reaching the dead object.
    EXPECT_THROW(object->Name(), std::logic_error);
    EXPECT_EQ(w.scene.RootCount(), 0u);
    EXPECT_EQ(w.scene.ObjectCount(), 0u);
    // Still readable until the step ends: code of the destroyed object may be on the stack.
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_EQ(a.Name(), "a");
    // The step frees the object, so a and probe must not be touched from here on; the refs may
    // still be asked.
    w.host.StepFrames(1);

    // A new object may take the slot; the old handle stays absent.
    SceneObject& b = w.Object("b");
    EXPECT_FALSE(object);
    EXPECT_TRUE(Ref<SceneObject>(&b));
}

TEST(SceneLifecycle, AnObjectDestroyingItselfInItsUpdateStaysValidForTheRestOfTheCall) {
    World w;
    SceneObject& a = w.Object("a");
    Probe& probe = w.ProbeOn(a);
    // Destroy logs disable and destroy while the update is still running, so both follow
    // "1:a.update" and frame 1 has no end. The hook itself is stored in the probe it destroys,
    // which therefore has to live until the call returns.
    probe.onUpdate = [&] {
        a.Destroy();
        // Touching itself after its own destruction is safe within the frame.
        EXPECT_TRUE(probe.IsDestroyed());
        EXPECT_EQ(probe.Name(), "a");
    };
    w.host.StepFrames(2);
    EXPECT_EQ(w.log, (Log{"0:a.created", "0:a.enable", "1:a.start", "1:a.fixed", "1:a.update", "1:a.disable",
                          "1:a.destroy"}));
}

TEST(SceneLifecycle, ChildrenAreOrderedAndSiblingIndexesShift) {
    World w;
    SceneObject& p = w.Object("p");
    for (const char* n : {"a", "b", "c", "d", "e"}) w.Object(n, &p);
    // Joins the one-letter names in child order, so an expectation reads as a word.
    const auto order = [&] {
        std::string s;
        for (std::size_t i = 0; i < p.ChildCount(); ++i) s += p.Child(i).Name();
        return s;
    };
    struct Move {
        const char* child;
        int index;
        const char* expected;
    };
    // Index 3 given to a sibling above it lands after the one that was at 3; from below,
    // before it. Out-of-range indexes clamp.
    const std::vector<Move> moves = {
        {"b", 3, "acdbe"}, {"e", 1, "aecdb"}, {"a", 99, "ecdba"}, {"b", -4, "becda"}, {"d", 3, "becda"},
    };
    // The moves build on one another: each starts from the order the previous one left, beginning
    // with "abcde". The last one gives d the index it already has and must change nothing.
    for (const Move& m : moves) {
        SCOPED_TRACE(m.expected);
        p.FindChild(m.child)->SetSiblingIndex(m.index);
        EXPECT_EQ(order(), m.expected);
    }
    p.FindChild("a")->SetAsFirstSibling();
    EXPECT_EQ(order(), "abecd");
    EXPECT_EQ(p.FindChild("c")->SiblingIndex(), 3);
    p.FindChild("a")->SetAsLastSibling();
    EXPECT_EQ(order(), "becda");

    SceneObject& deep = w.Object("deep", p.FindChild("c"));
    // A scene path begins with the name of a root, while FindChild takes a path relative to the
    // object.
    EXPECT_EQ(w.scene.Find("p/c/deep"), &deep);
    EXPECT_EQ(p.FindChild("c/deep"), &deep);
    EXPECT_EQ(p.FindChild("c/none"), nullptr);
    EXPECT_TRUE(deep.IsChildOf(p));
    // deep lies below p, so this parent would close a loop in the hierarchy.
    EXPECT_THROW(p.SetParent(&deep), std::logic_error);
    EXPECT_THROW(p.Child(9), std::out_of_range);

    // An inactive child must go as well. The one object left in the count is p, since deep is
    // destroyed together with c.
    p.FindChild("e")->SetActive(false);
    p.DestroyChildren();
    EXPECT_EQ(p.ChildCount(), 0u);
    EXPECT_EQ(w.scene.ObjectCount(), 1u);
}

TEST(SceneLifecycle, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    World w;
    SceneObject& a = w.Object("a");
    a.GetTransform().SetLocalPosition({10, 20, 0});
    a.GetTransform().SetLocalScale(2);
    a.GetTransform().SetLocalEulerAngles({0, 0, 90});
    SceneObject& b = w.Object("b");
    b.GetTransform().SetLocalPosition({1, 2, 3});

    // With true the world placement is kept and the local values are recomputed from the new
    // parent.
    b.SetParent(&a, true);
    const Vector3 world = b.GetTransform().Position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);
    const Vector3 local = b.GetTransform().LocalPosition();
    // (1 - 10, 2 - 20) turned by -90 degrees and halved.
    EXPECT_NEAR(local.x, -9, 1e-4);
    EXPECT_NEAR(local.y, 4.5, 1e-4);
    // The parent's scale of 2 is cancelled by a local scale of 0.5.
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 0.5, 1e-6);

    SceneObject& c = w.Object("c");
    c.GetTransform().SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world placement follows: (1, 0) doubled is (2, 0),
    // turned by 90 degrees is (0, 2), and moved by (10, 20) is (10, 22).
    c.SetParent(&a, false);
    EXPECT_EQ(c.GetTransform().LocalPosition(), (Vector3{1, 0, 0}));
    const Vector3 cw = c.GetTransform().Position();
    EXPECT_NEAR(cw.x, 10, 1e-4);
    EXPECT_NEAR(cw.y, 22, 1e-4);
}

TEST(SceneLifecycle, ComponentsAreFoundOnObjectsChildrenAndTheSceneIncludingInactive) {
    World w;
    SceneObject& root = w.scene.CreateUiObject("root");
    SceneObject& a = w.scene.CreateUiObject("a", &root);
    SceneObject& b = w.scene.CreateUiObject("b", &root);
    SceneObject& a1 = w.scene.CreateUiObject("a1", &a);
    // Added in an order other than the hierarchy's, so the results below show that lookups follow
    // the tree and not the order of creation.
    Image& ia1 = a1.AddComponent<Image>();
    Image& ib = b.AddComponent<Image>();
    Image& ir = root.AddComponent<Image>();
    // a1 stays active of its own but counts as inactive through its parent.
    a.SetActive(false);

    EXPECT_EQ(root.GetComponent<Image>(), &ir);
    EXPECT_EQ(root.GetComponent<RectTransform>(), root.GetRectTransform());
    EXPECT_EQ(root.GetComponentsInChildren<Image>(), (std::vector<Image*>{&ir, &ib}));
    EXPECT_EQ(root.GetComponentsInChildren<Image>(true), (std::vector<Image*>{&ir, &ia1, &ib}));
    // The scene-wide search includes inactive objects by default, unlike GetComponentsInChildren,
    // which needs true for that.
    EXPECT_EQ(w.scene.FindComponents<Image>(), (std::vector<Image*>{&ir, &ia1, &ib}));
    EXPECT_EQ(w.scene.FindComponents<Image>(false), (std::vector<Image*>{&ir, &ib}));
    // The search upwards begins at the object itself, so a1 finds its own image before root's.
    EXPECT_EQ(a1.GetComponentInParent<Image>(true), &ia1);
    EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.GetTransform());

    // Removes the component alone; its object b stays. An object's transform, by contrast, cannot
    // be removed.
    w.scene.Destroy(ib);
    EXPECT_EQ(root.GetComponentsInChildren<Image>(true), (std::vector<Image*>{&ir, &ia1}));
    EXPECT_THROW(root.DestroyComponent(root.GetTransform()), std::logic_error);
}

// A row template: its component points at its own label child.
class Row final : public Cloneable<Row, Behaviour> {
public:
    Ref<Image> icon;
    Ref<SceneObject> outside;
    // Run for a copy, whose refs still point where the template's did. A target inside the copied
    // tree is replaced by its counterpart; one outside it, such as the object in outside, is left
    // as it is.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(icon);
        map.Remap(outside);
    }
};

TEST(SceneLifecycle, InstantiateCopiesATreeUnderAParentKeepingLocalPlacementAndItsOwnReferences) {
    World w;
    SceneObject& list = w.scene.CreateUiObject("list");
    list.GetRectTransform()->SetAnchoredPosition({500, 500});
    SceneObject& elsewhere = w.Object("elsewhere");
    SceneObject& tpl = w.scene.CreateUiObject("row");
    tpl.GetRectTransform()->SetAnchoredPosition({0, -40});
    tpl.GetRectTransform()->SetSizeDelta({300, 80});
    SceneObject& iconObject = w.scene.CreateUiObject("icon", &tpl);
    Image& icon = iconObject.AddComponent<Image>();
    icon.SetSprite("money");
    Row& row = tpl.AddComponent<Row>();
    row.icon = &icon;
    row.outside = &elsewhere;
    SceneObject& hidden = w.scene.CreateUiObject("hidden", &tpl);
    hidden.SetActive(false);

    SceneObject& copy = w.scene.Instantiate(tpl, &list);
    EXPECT_EQ(copy.Parent(), &list);
    EXPECT_EQ(copy.Name(), "row");
    EXPECT_EQ(copy.GetRectTransform()->AnchoredPosition(), (Vector2{0, -40}));
    EXPECT_EQ(copy.GetRectTransform()->SizeDelta(), (Vector2{300, 80}));
    // The anchored position stays (0, -40) under the new parent, so the world position is the
    // list's (500, 500) moved down by 40.
    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{500, 460, 0}));
    ASSERT_EQ(copy.ChildCount(), 2u);
    EXPECT_FALSE(copy.FindChild("hidden")->ActiveSelf());
    Row* copiedRow = copy.GetComponent<Row>();
    ASSERT_NE(copiedRow, nullptr);
    // The copied row must point at the icon of its own tree, while the template's ref stays on the
    // original.
    EXPECT_EQ(copiedRow->icon.Get(), copy.FindChild("icon")->GetComponent<Image>());
    EXPECT_EQ(copiedRow->icon->Sprite(), "money");
    EXPECT_EQ(copiedRow->outside.Get(), &elsewhere);
    EXPECT_EQ(row.icon.Get(), &icon);
}

TEST(SceneLifecycle, AComponentWithoutACopyCannotBeInstantiated) {
    // Derives from Behaviour directly and not through Cloneable, so it has no way to be copied.
    class Plain final : public Behaviour {};
    World w;
    SceneObject& tpl = w.Object("tpl");
    tpl.AddComponent<Plain>();
    EXPECT_THROW(w.scene.Instantiate(tpl), std::logic_error);
    // The failed copy leaves no half-built object behind: the template is still the one root.
    EXPECT_EQ(w.scene.RootCount(), 1u);
}

TEST(SceneLifecycle, AddingAGraphicTurnsAPlainObjectIntoARectOneKeepingHandlesAndPlacement) {
    World w;
    SceneObject& parent = w.scene.CreateUiObject("parent");
    parent.GetRectTransform()->SetSizeDelta({200, 100});
    SceneObject& item = w.Object("item", &parent);
    item.GetTransform().SetLocalPosition({30, 40, 5});
    // Taken before the transform changes its kind, to show that existing handles follow the
    // change.
    Ref<Transform> handle = &item.GetTransform();
    EXPECT_EQ(item.GetRectTransform(), nullptr);

    // An image needs a rectangle, so adding one gives the object a RectTransform in place of its
    // plain transform.
    item.AddComponent<Image>();
    ASSERT_NE(item.GetRectTransform(), nullptr);
    EXPECT_EQ(handle.Get(), &item.GetTransform());
    EXPECT_EQ(item.GetTransform().LocalPosition(), (Vector3{30, 40, 5}));
    EXPECT_EQ(item.GetRectTransform()->AnchoredPosition(), (Vector2{30, 40}));
}

TEST(SceneLifecycle, TheSceneDestroysItsObjectsWithTheirCalls) {
    // Host and log stand outside the inner block, so they are still there when the scene is
    // destroyed at its end.
    FrameHost host(Sim(0.02));
    Log log;
    {
        Scene scene(host);
        scene.CreateObject("a").AddComponent<Probe>(log);
    }
    EXPECT_EQ(log, (Log{"0:a.created", "0:a.enable", "0:a.disable", "0:a.destroy"}));
    // Would reach into a destroyed scene if the scene had stayed registered with the host.
    host.StepFrames(1);  // nothing of the scene left on the host
}

}  // namespace
}  // namespace tapcast::platform::scene
