/*
 * Builds two parts of the scene in code: the cameras with the main canvas and screen scaler, and
 * the tree of audio sources with the manager over them. The screen part takes its sizes from its
 * arguments, while the audio part reads the "audio" values through a ConfigJsonReader. For audio,
 * a source object is made first, a behaviour component is added to that same object and given the
 * source, and a pointer to the component goes into one AudioManagerParts. The manager receives
 * that struct last. The pointers and returned references are borrowed, since the components live
 * on their scene objects.
 */
#include "game/root/scene/GameSceneObjects.h"

#include <memory>
#include <string>
#include <vector>

#include "features/audio/Services/AudioBackgroundMusic.h"
#include "features/audio/Services/AudioFireboost.h"
#include "features/audio/Services/AudioManager.h"
#include "features/audio/Services/AudioSourceDisableable.h"
#include "features/audio/Services/AudioStuffSwitch.h"
#include "features/audio/Services/AudioTapHold.h"
#include "game/root/scene/SceneValues.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/RectTransform.h"
#include "ui/scaling/ScreenScaler.h"
#include "ui/scaling/ScreenScalerItemCamera.h"

namespace tapcast::root {

using platform::scene::SceneObject;

ui::ScreenScaler& GameSceneObjects::BuildScreen(platform::scene::Scene& scene, SceneObject& canvasRoot,
                                                platform::scene::Vector2 referenceSize, float matchWidthOrHeight) {
    SceneObject& cameraObject = scene.CreateObject("MainCamera");
    auto& mainCamera = cameraObject.AddComponent<platform::scene::Camera>();
    mainCamera.SetMain(true);
    // The back camera is given no depth, so the order of the two cameras rests on how this 1
    // compares with a new Camera's default.
    mainCamera.SetDepth(1);
    cameraObject.AddComponent<ui::ScreenScalerItemCamera>();
    // Draws the bars beside the game's column on tablets.
    auto& backCamera = scene.CreateObject("BackCamera").AddComponent<platform::scene::Camera>();

    auto& canvas = canvasRoot.AddComponent<platform::scene::Canvas>();
    canvas.SetRenderMode(platform::scene::CanvasRenderMode::ScreenSpaceCamera);
    // In the camera render mode the canvas is drawn by the camera named here, so the main camera
    // has to be created before the canvas is set up.
    canvas.SetWorldCamera(&mainCamera);
    canvas.SetReferenceResolution(referenceSize, matchWidthOrHeight);
    // The splash and the error overlay on the main canvas take the touches they cover.
    canvasRoot.AddComponent<platform::scene::GraphicRaycaster>();

    // Comes last because it takes pointers to both cameras and to the canvas, which must outlive
    // it.
    auto& scaler = scene.CreateObject("ScreenScaler").AddComponent<ui::ScreenScaler>();
    scaler.SetMainCamera(&mainCamera);
    scaler.SetBackCamera(&backCamera);
    scaler.SetMainCanvasRT(canvasRoot.GetRectTransform());
    return scaler;
}

namespace {

// A volume within 0 and 1.
float Volume(const shell::ConfigJsonReader& r) {
    const float volume = r.Float("Volume");
    // Both ends are allowed: 0 and 1 pass, while 1.2 or -0.1 ends in Fail with the field's name.
    if (volume < 0 || volume > 1) r.Fail("Volume", "must be within 0 and 1");
    return volume;
}

// The clips of the array member "Clips": at least one, each {"Name", "Length"}.
std::vector<platform::AudioClipRef> Clips(const shell::ConfigJsonReader& r) {
    const std::size_t count = r.Array("Clips").size();
    // Tested before the loop, which would otherwise quietly return an empty list.
    if (count == 0) r.Fail("Clips", "needs at least one clip");
    std::vector<platform::AudioClipRef> clips;
    for (std::size_t i = 0; i < count; ++i) {
        const shell::ConfigJsonReader clip = r.Entry("Clips", i);
        clips.push_back(platform::AudioClip::Make(clip.String("Name"), clip.PositiveFloat("Length")));
    }
    return clips;
}

}  // namespace

features::AudioManager& GameSceneObjects::BuildAudio(platform::scene::Scene& scene, SceneObject& parent,
                                                     const std::filesystem::path& dataRoot) {
    // The file object stays a local of the whole build because `values` is a reference obtained
    // from it.
    const SceneValues file(dataRoot, "audio");
    const shell::ConfigJsonReader& values = file.Root();
    SceneObject& root = scene.CreateObject("Audio", &parent);
    // A source named `name` playing its own clip, as the member `name` of `r` sets them.
    const auto source = [&](const shell::ConfigJsonReader& r, const std::string& name) -> platform::AudioSource& {
        const shell::ConfigJsonReader v = r.Object(name);
        platform::AudioSource& s = scene.CreateObject(name, &root).AddComponent<platform::AudioSource>();
        // "Length" is optional. Without it the source gets no clip here, which suits the switch
        // and hold-click sources, whose components are given a list of clips instead.
        if (v.Has("Length")) s.SetClip(platform::AudioClip::Make(name, v.PositiveFloat("Length")));
        s.SetVolume(Volume(v));
        return s;
    };
    features::AudioManagerParts parts;
    struct Sound {
        features::AudioSourceDisableable** part;
        const char* name;
    };
    // A row's name is at once the member under "Sounds", the object's name and the clip's name, so
    // renaming one means changing the data too. The row {&parts.Pulse, "Pulse"} reads
    // Sounds.Pulse, creates the object "Pulse" under "Audio" and stores its wrapper in
    // parts.Pulse.
    const Sound sounds[] = {{&parts.ButtonTap, "ButtonTap"},
                            {&parts.MoneyReward, "MoneyReward"},
                            {&parts.SubsScreenOpen, "SubsScreenOpen"},
                            {&parts.StuffsScreenOpen, "StuffsScreenOpen"},
                            {&parts.StuffsScreenPurchase, "StuffsScreenPurchase"},
                            {&parts.Pulse, "Pulse"},
                            {&parts.PiggyNotif, "PiggyNotif"},
                            {&parts.AreaScreenChange, "AreaScreenChange"},
                            {&parts.AreaScreenSlide, "AreaScreenSlide"},
                            {&parts.OfferAppear, "OfferAppear"}};
    const shell::ConfigJsonReader soundValues = values.Object("Sounds");
    for (const Sound& sound : sounds) {
        platform::AudioSource& s = source(soundValues, sound.name);
        auto& wrapper = s.Owner().AddComponent<features::AudioSourceDisableable>();
        wrapper.SetSource(s);
        *sound.part = &wrapper;
    }
    platform::AudioSource& music = source(values, "BackgroundMusic");
    music.SetLoop(true);
    // The music starts with the scene, and again whenever the music switch enables it.
    music.SetPlayOnAwake(values.Object("BackgroundMusic").Bool("PlayOnAwake"));
    parts.BackgroundMusic = &music.Owner().AddComponent<features::AudioBackgroundMusic>();
    parts.BackgroundMusic->SetSource(music);

    platform::AudioSource& intro = source(values, "FireboostIntro");
    // The intro and the loop are separate sources on separate objects, so their clips and volumes
    // are set independently. The component that drives both sits on the intro's object.
    platform::AudioSource& loop = source(values, "FireboostLoop");
    loop.SetLoop(true);
    parts.Fireboost = &intro.Owner().AddComponent<features::AudioFireboost>();
    parts.Fireboost->SetSources(intro, loop);

    platform::AudioSource& switchSource = source(values, "StuffSwitch");
    parts.StuffSwitch = &switchSource.Owner().AddComponent<features::AudioStuffSwitch>();
    // The same "StuffSwitch" member serves twice: source() takes the volume from it, and Clips()
    // takes the list.
    parts.StuffSwitch->Setup(Clips(values.Object("StuffSwitch")), switchSource);

    const shell::ConfigJsonReader clickValues = values.Object("TapHoldClicks");
    platform::AudioSource& clicks = source(values, "TapHoldClicks");
    auto& particles = clicks.Owner().AddComponent<platform::scene::ParticleSystem>();
    particles.SetEmissionRate(clickValues.PositiveFloat("EmissionRate"));  // the clicks follow the finger's particles
    parts.TapHold = &clicks.Owner().AddComponent<features::AudioTapHold>();
    parts.TapHold->Setup(Clips(clickValues), particles, clicks);

    features::AudioManager& manager = root.AddComponent<features::AudioManager>();
    // Must follow the blocks above, as they fill the pointers in `parts`.
    manager.SetParts(parts);
    // A speed of 0.5 gives a fade of 2 seconds. Zero is refused, as a fade would then have no end.
    manager.SetVolumeChangeSpeed(values.PositiveFloat("VolumeChangeSpeed"));  // a full fade takes 1 / speed seconds
    return manager;
}

}  // namespace tapcast::root
