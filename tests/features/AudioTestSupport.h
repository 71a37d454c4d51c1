/*
 * Builds a scene in which each audio wrapper sits beside the source it controls, and hands all
 * wrappers to one manager. The manager's Init is left to the test, which then steps the host and
 * reads the raw sources through the pointers kept here. Those pointers refer to components living
 * in the scene, so they must not be used after the AudioScene is gone.
 */
#pragma once
// An audio manager on a scene with every part set: one source per sound kind, the music,
// the boost intro and loop, and the switch and click sources with two clips each. Frames
// of a tenth of a second.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "features/audio/Services/AudioManager.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"

namespace tapcast::features::test {

class AudioScene {
public:
    static constexpr float kSpeed = 0.5f;  // a full fade takes 2 s

    // The scene takes the host by reference, so host has to stay declared before scene: members
    // are built in declaration order.
    AudioScene() : host(Tenths()), scene(host) {
        platform::scene::SceneObject& root = scene.CreateObject("audio");
        // Each source gets its own child object and a clip named after it, one second long unless
        // told otherwise.
        auto source = [&](const std::string& name, float volume, float length = 1.f) -> platform::AudioSource& {
            platform::AudioSource& s = scene.CreateObject(name, &root).AddComponent<platform::AudioSource>();
            s.SetClip(platform::AudioClip::Make(name, length));
            s.SetVolume(volume);
            return s;
        };
        AudioManagerParts parts;
        // The position in this list is the kind minus one, so ButtonTap is kind 1, MoneyReward
        // kind 2 and OfferAppear kind 10. Sound() and SoundStarts() rely on this order.
        AudioSourceDisableable** kinds[] = {&parts.ButtonTap,        &parts.MoneyReward,   &parts.SubsScreenOpen,
                                            &parts.StuffsScreenOpen, &parts.StuffsScreenPurchase, &parts.Pulse,
                                            &parts.PiggyNotif,       &parts.AreaScreenChange, &parts.AreaScreenSlide,
                                            &parts.OfferAppear};
        // The loop runs over kinds but also writes into sounds, so both must hold the same number
        // of entries, now ten.
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            platform::AudioSource& s = source("sound" + std::to_string(i + 1), 1.f);
            auto& wrapper = s.Owner().AddComponent<AudioSourceDisableable>();
            wrapper.SetSource(s);
            *kinds[i] = &wrapper;
            sounds[i] = &s;
        }
        music = &source("music", 0.8f, 30.f);
        music->SetLoop(true);
        parts.BackgroundMusic = &music->Owner().AddComponent<AudioBackgroundMusic>();
        parts.BackgroundMusic->SetSource(*music);

        intro = &source("intro", 0.6f, 2.f);
        // The loop starts at volume 0, silent until the boost wrapper raises it.
        loop = &source("loop", 0.f, 4.f);
        loop->SetLoop(true);
        parts.Fireboost = &intro->Owner().AddComponent<AudioFireboost>();
        parts.Fireboost->SetSources(*intro, *loop);

        switchSource = &source("switch", 1.f);
        parts.StuffSwitch = &switchSource->Owner().AddComponent<AudioStuffSwitch>();
        // Two clips with different names let a test see that consecutive switches do not repeat
        // one.
        parts.StuffSwitch->Setup({platform::AudioClip::Make("switchA", 0.2f), platform::AudioClip::Make("switchB", 0.2f)},
                                 *switchSource);

        // Nothing checks the kind, so it must lie in 1 to 10; kind 1 reads sounds[0].
        clicks = &source("clicks", 1.f);
        particles = &clicks->Owner().AddComponent<platform::scene::ParticleSystem>();
        // One over 2.5 is 0.4 s, which is four host steps.
        particles->SetEmissionRate(2.5f);  // a click every 0.4 s
        parts.TapHold = &clicks->Owner().AddComponent<AudioTapHold>();
        parts.TapHold->Setup({platform::AudioClip::Make("clickA", 0.05f), platform::AudioClip::Make("clickB", 0.05f)},
                             *particles, *clicks);

        manager = &root.AddComponent<AudioManager>();
        manager->SetParts(parts);
        manager->SetVolumeChangeSpeed(kSpeed);
    }

    // It is static because it runs in the constructor's initialiser list, before any member
    // exists. A fixed delta makes fades and clicks independent of real time.
    static platform::FrameHostSettings Tenths() {
        platform::FrameHostSettings s;
        s.simulatedDelta = 0.1;
        return s;
    }

    // The source of sound kind 1..10.
    platform::AudioSource& Sound(int kind) { return *sounds[static_cast<std::size_t>(kind - 1)]; }
    // How many times each kind's clip started, kinds 1..10.
    std::vector<int> SoundStarts() {
        std::vector<int> starts;
        for (platform::AudioSource* s : sounds) starts.push_back(s->StartCount());
        return starts;
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
    std::array<platform::AudioSource*, 10> sounds{};
    platform::AudioSource* music = nullptr;
    platform::AudioSource* intro = nullptr;
    platform::AudioSource* loop = nullptr;
    platform::AudioSource* switchSource = nullptr;
    platform::AudioSource* clicks = nullptr;
    platform::scene::ParticleSystem* particles = nullptr;
    AudioManager* manager = nullptr;
};

}  // namespace tapcast::features::test
