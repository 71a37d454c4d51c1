// The in-game rating screen, laid out by data/scene/rate.json: a popup with its head and a
// line of text, a row of star buttons (each a dim star with its lit star inside, hidden until
// chosen) whose row the two clips pulse, the confirm button, and the later button with its
// countdown label over its caption.

#include <string>
#include <utility>

#include "features/rate/UI/UiRateScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// A clip of the stars' row: its length, and the row's scale at its start, middle and end.
std::string AddScaleClip(platform::scene::ClipAnimation& clips, const ConfigJsonReader& r) {
    platform::scene::AnimationClipData clip;
    clip.name = r.String("Name");
    clip.duration = r.PositiveFloat("Secs");
    clip.loop = r.Bool("Loop");
    const std::vector<float> scale = r.Floats("Scale");
    // The key times below divide by 2, which spreads the keys over the whole clip only when there
    // are exactly three of them.
    r.NeedCount("Scale", scale.size(), 3, "the scale at the start, the middle and the end");
    platform::scene::ClipTrack track;
    track.property = "scale";
    for (std::size_t i = 0; i < scale.size(); ++i) {
        // Written as a negated comparison so that a NaN is refused along with zero and negative
        // scales.
        if (!(scale[i] > 0)) r.Fail("Scale", "a scale must be positive");
        // Spaces the keys evenly: with a length of 0.6 seconds, the keys for i = 0, 1 and 2 fall
        // at 0, 0.3 and 0.6.
        track.keys.push_back({clip.duration * static_cast<float>(i) / 2.0f, scale[i]});
    }
    clip.tracks.push_back(std::move(track));
    // Copied before the clip is moved into the component, because `clip.name` can't be relied on
    // after the move.
    std::string name = clip.name;
    clips.AddClip(std::move(clip));
    return name;
}

// Puts both clips on the row rather than on the stars, so one animation scales them all together.
// The stars then become children of that row, and the screen gets them as two parallel lists.
void BuildStars(platform::scene::Scene& scene, SceneObject& window, features::UiRateScreen& screen,
                const ConfigJsonReader& r) {
    SceneObject& row = SceneReads::Object(scene, window, "Stars", r);
    auto& clips = row.AddComponent<platform::scene::ClipAnimation>();
    // The name has to match the track property set in AddScaleClip, or the clips would have
    // nothing to drive. The captured row is the object that carries this component.
    clips.BindProperty("scale", [&row](float scale) { row.GetTransform().SetLocalScale(scale); });
    screen._animStars = &clips;
    // The screen keeps the clip's name as returned by AddScaleClip, so renaming a clip in the
    // values needs no change here.
    screen._clipStarsImpulse = AddScaleClip(clips, r.Object("Impulse"));
    screen._clipStarsIdle = AddScaleClip(clips, r.Object("Idle"));

    const int count = r.NotNegativeInt("Count");
    // NotNegativeInt lets zero through, so an empty row has to be refused separately.
    if (count == 0) r.Fail("Count", "the row needs a star");
    const float spacing = r.NotNegativeFloat("Spacing");
    for (int i = 0; i < count; ++i) {
        // Every star is built from the same "Star" values, so each starts at the same place and
        // gets its own name and offset below.
        ui::UiButton& star = GameSceneParts::AddButton(scene, row, r, "Star");
        star.Owner().SetName("Star" + std::to_string(i));
        platform::scene::RectTransform& rt = *star.Owner().GetRectTransform();
        // The laid out x is where star 0 stands and the others step to the right of it: with x =
        // -200 and a spacing of 100, the first three stand at -200, -100 and 0.
        rt.SetAnchoredPosition({rt.AnchoredPosition().x + spacing * static_cast<float>(i), rt.AnchoredPosition().y});
        // The lit picture is a child of its star, so it moves with the offset above, but its
        // values come from the row's "Lit" and not from inside "Star".
        SceneObject& lit = SceneReads::AddImage(scene, star.Owner(), r, "Lit").Owner();
        lit.SetActive(false);
        // Both lists grow together, so index i means the same star in each; keep the two pushes
        // paired.
        screen._starButtons.emplace_back(&star);
        screen._starsGOs.emplace_back(&lit);
    }
}

// Builds the later button as an ordinary button and adds the lock to the same object. The lock
// gets the caption, the countdown label and two sprite names to work with.
ui::UiButtonCountdownLock& BuildLater(platform::scene::Scene& scene, SceneObject& window, const ConfigJsonReader& r) {
    const ConfigJsonReader values = r.Object("Later");
    ui::UiButton& button = GameSceneParts::AddButton(scene, window, r, "Later");
    auto& lock = button.Owner().AddComponent<ui::UiButtonCountdownLock>();
    lock._button = &button;
    lock._enabledGO = GameSceneParts::CaptionOf(button.Owner());
    // The lock needs a caption object, so a button laid out without a "Label" is reported as an
    // error in the values.
    if (lock._enabledGO.Get() == nullptr) values.Fail("Label", "missing");
    platform::scene::Label& countdown = SceneReads::AddLabel(scene, button.Owner(), values, "Countdown");
    // Starts hidden so that it doesn't lie over the caption.
    countdown.Owner().SetActive(false);
    lock._countDownText = &countdown;
    lock._spriteEnabled = values.String("SpriteEnabled");
    lock._spriteDisabled = values.String("SpriteDisabled");
    return lock;
}

}  // namespace

void GameSceneObjects::BuildRateScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                       const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "rate");
    const ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "RateScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiRateScreen>(popup);
    SceneObject& window = *popup.window;
    GameSceneParts::AddText(scene, window, r, "Text");
    BuildStars(scene, window, screen, r.Object("Stars"));

    ui::UiButton& confirm = GameSceneParts::AddButton(scene, window, r, "Confirm");
    screen._confirmButton = &confirm;
    screen._confirmImage = confirm.Owner().GetComponent<platform::scene::Image>();
    // The confirm's text is the Label on the caption object, so the caption must exist before its
    // component is asked for; the line after next relies on Fail not returning.
    SceneObject* caption = GameSceneParts::CaptionOf(confirm.Owner());
    if (caption == nullptr) r.Object("Confirm").Fail("Label", "missing");
    screen._confirmText = caption->GetComponent<platform::scene::Label>();
    screen._spriteGreen = r.String("SpriteGreen");
    screen._spriteGrey = r.String("SpriteGrey");
    screen._laterButton = &BuildLater(scene, window, r);
    // Registered last, once the fields above are filled in.
    ui.AddScreen(screen);
}

}  // namespace tapcast::root
