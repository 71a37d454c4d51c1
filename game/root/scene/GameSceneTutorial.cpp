// The hold hint, the tutorial overlay and the screen locker, laid out by data/scene/Tutorial.json.
// All start hidden: the tutorial shows them when a hint comes. The hint belongs to the main
// screen, under the screens; the overlay and the locker sit above them.

#include <memory>

#include "features/tutorial/UI/UiHoldHint.h"
#include "features/tutorial/UI/UiTutorialCustomDarker.h"
#include "features/tutorial/UI/UiTutorialOverlay.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Material.h"
#include "ui/screens/UiScreenLocker.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// A child of `parent` with the image of the object member `name`.
SceneObject& ImageObject(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r, const char* name) {
    return SceneReads::AddImage(scene, parent, r, name).Owner();
}

// The locker's object and its total lock are switched off separately. Activating the object alone
// brings up the four side panels, and the total lock stays hidden until it is activated too.
void BuildScreenLocker(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    SceneObject& object = SceneReads::Object(scene, canvasRoot, "ScreenLocker", r);
    auto& locker = object.AddComponent<ui::UiScreenLocker>();
    SceneObject& total = ImageObject(scene, object, r, "TotalLock");
    total.SetActive(false);
    locker.SetTotalLock(&total);
    // All four arguments have the same pointer type, so a swapped pair would still compile: keep
    // top, bottom, left, right. C++ leaves the order of evaluating arguments open, so nothing may
    // rely on the sibling order of these four.
    locker.SetPanels(ImageObject(scene, object, r, "Top").GetRectTransform(), ImageObject(scene, object, r, "Bot").GetRectTransform(),
                     ImageObject(scene, object, r, "Left").GetRectTransform(),
                     ImageObject(scene, object, r, "Right").GetRectTransform());
    object.SetActive(false);
    ui.SetScreenLocker(&locker);
}

// Both darkers start off inside an overlay that is off as well, so showing one takes two steps:
// activate the overlay's object and the darker wanted.
void BuildOverlay(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    SceneObject& object = SceneReads::Object(scene, canvasRoot, "TutorialOverlay", r);
    auto& overlay = object.AddComponent<features::UiTutorialOverlay>();
    SceneObject& all = ImageObject(scene, object, r, "DarkerAll");
    all.SetActive(false);
    overlay._darkerAll = &all;

    const ConfigJsonReader customValues = r.Object("DarkerCustom");
    platform::scene::Image& image = SceneReads::AddImage(scene, object, r, "DarkerCustom");
    const std::string& shader = customValues.String("Shader");
    // An empty shader name is refused here, while the layout is read, before a material is made
    // from it.
    if (shader.empty()) customValues.Fail("Shader", "must not be empty");
    // The material is created for this image alone, so values set on it do not reach other images.
    image.SetMaterial(std::make_shared<platform::scene::Material>("TutorialDarker", shader));
    SceneObject& customObject = image.Owner();
    auto& custom = customObject.AddComponent<features::UiTutorialCustomDarker>();
    custom._image = &image;
    // This key carries a leading underscore in the layout file, unlike its neighbours; renaming it
    // here means renaming it there.
    custom._glowOffset = SceneReads::Vector2(customValues, "_glowOffset");
    // The glow is a child of the custom darker, read from inside its values, so it appears and
    // disappears together with it.
    custom._glowRT = ImageObject(scene, customObject, customValues, "Glow").GetRectTransform();
    customObject.SetActive(false);
    overlay._darkerCustom = &custom;
    object.SetActive(false);
    ui.SetTutorialOverlay(&overlay);
}

// The background image sits on the hint's own object, with the finger and then the text as its
// children. The component gets no pointers to them: switching the object shows or hides the hint
// as a whole.
void AddHoldHint(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    SceneObject& object = SceneReads::Object(scene, canvasRoot, "HoldHint", r);
    SceneReads::ImageOn(object, r);
    SceneReads::AddImage(scene, object, r, "Finger");
    GameSceneParts::AddText(scene, object, r, "Text");
    auto& hint = object.AddComponent<features::UiHoldHint>();
    object.SetActive(false);
    ui.SetHoldHint(&hint);
}

}  // namespace

// Kept apart from BuildTutorial so the caller can create the hint before the screens and the
// overlay after them; the order of creation on the canvas decides what covers what. Each of the
// two parses the layout file for itself and reads only its own sections.
void GameSceneObjects::BuildHoldHint(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                     const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "Tutorial");
    AddHoldHint(scene, canvasRoot, ui, file.Root().Object("HoldHint"));
}

void GameSceneObjects::BuildTutorial(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                     const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "Tutorial");
    const ConfigJsonReader& r = file.Root();
    // The locker over the overlay: only the locker takes touches.
    BuildOverlay(scene, canvasRoot, ui, r.Object("TutorialOverlay"));
    BuildScreenLocker(scene, canvasRoot, ui, r.Object("ScreenLocker"));
}

}  // namespace tapcast::root
