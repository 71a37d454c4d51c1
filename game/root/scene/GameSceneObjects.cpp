#include "game/root/scene/GameSceneObjects.h"

#include <string>

#include "features/audio/Services/AudioBackgroundMusic.h"
#include "features/audio/Services/AudioFireboost.h"
#include "features/audio/Services/AudioManager.h"
#include "features/audio/Services/AudioSourceDisableable.h"
#include "features/audio/Services/AudioStuffSwitch.h"
#include "features/audio/Services/AudioTapHold.h"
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
    mainCamera.SetDepth(1);
    cameraObject.AddComponent<ui::ScreenScalerItemCamera>();
    // Draws the bars beside the game's column on tablets.
    auto& backCamera = scene.CreateObject("BackCamera").AddComponent<platform::scene::Camera>();

    auto& canvas = canvasRoot.AddComponent<platform::scene::Canvas>();
    canvas.SetRenderMode(platform::scene::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&mainCamera);
    canvas.SetReferenceResolution(referenceSize, matchWidthOrHeight);
    // The splash and the error overlay on the main canvas take the touches they cover.
    canvasRoot.AddComponent<platform::scene::GraphicRaycaster>();

    auto& scaler = scene.CreateObject("ScreenScaler").AddComponent<ui::ScreenScaler>();
    scaler.SetMainCamera(&mainCamera);
    scaler.SetBackCamera(&backCamera);
    scaler.SetMainCanvasRT(canvasRoot.GetRectTransform());
    return scaler;
}

features::AudioManager& GameSceneObjects::BuildAudio(platform::scene::Scene& scene, SceneObject& parent) {
    SceneObject& root = scene.CreateObject("Audio", &parent);
    const auto source = [&](const std::string& name, float volume, float seconds) -> platform::AudioSource& {
        platform::AudioSource& s = scene.CreateObject(name, &root).AddComponent<platform::AudioSource>();
        s.SetClip(platform::AudioClip::Make(name, seconds));
        s.SetVolume(volume);
        return s;
    };
    features::AudioManagerParts parts;
    struct Sound {
        features::AudioSourceDisableable** part;
        const char* name;
    };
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
    for (const Sound& sound : sounds) {
        platform::AudioSource& s = source(sound.name, 1.f, 0.3f);
        auto& wrapper = s.Owner().AddComponent<features::AudioSourceDisableable>();
        wrapper.SetSource(s);
        *sound.part = &wrapper;
    }
    platform::AudioSource& music = source("BackgroundMusic", 0.6f, 90.f);
    music.SetLoop(true);
    parts.BackgroundMusic = &music.Owner().AddComponent<features::AudioBackgroundMusic>();
    parts.BackgroundMusic->SetSource(music);

    platform::AudioSource& intro = source("FireboostIntro", 0.8f, 2.f);
    platform::AudioSource& loop = source("FireboostLoop", 0.8f, 4.f);
    loop.SetLoop(true);
    parts.Fireboost = &intro.Owner().AddComponent<features::AudioFireboost>();
    parts.Fireboost->SetSources(intro, loop);

    platform::AudioSource& switchSource = source("StuffSwitch", 1.f, 0.4f);
    parts.StuffSwitch = &switchSource.Owner().AddComponent<features::AudioStuffSwitch>();
    parts.StuffSwitch->Setup({platform::AudioClip::Make("StuffSwitchA", 0.4f), platform::AudioClip::Make("StuffSwitchB", 0.4f)},
                             switchSource);

    platform::AudioSource& clicks = source("TapHoldClicks", 1.f, 0.05f);
    auto& particles = clicks.Owner().AddComponent<platform::scene::ParticleSystem>();
    particles.SetEmissionRate(8);  // the clicks follow the finger's particles
    parts.TapHold = &clicks.Owner().AddComponent<features::AudioTapHold>();
    parts.TapHold->Setup({platform::AudioClip::Make("TapClickA", 0.05f), platform::AudioClip::Make("TapClickB", 0.05f)},
                         particles, clicks);

    features::AudioManager& manager = root.AddComponent<features::AudioManager>();
    manager.SetParts(parts);
    manager.SetVolumeChangeSpeed(1.f);  // a full fade in one second
    return manager;
}

}  // namespace tapcast::root
