#pragma once
// The world as the game builds it, over the repository's data folder: a frame host, a scene,
// the asset loader, the world assets read from data/world and the world context's objects.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <stdexcept>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForWorld.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "ui/scaling/IScreenHelper.h"
#include "world/WorldContext.h"
#include "world/assets/WorldAssetsLoader.h"

namespace tapcast::world::testing {

inline std::filesystem::path RepoData() {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

class FakeScreenHelper final : public ui::IScreenHelper {
public:
    OrientationChanged& EvOrientationChanged() override { return orientation; }
    platform::scene::Vector2 CursorToCanvasPos() const override { return {}; }
    platform::scene::Rect RectTransformToScreenRect(const platform::scene::RectTransform&) const override { return {}; }
    platform::scene::Vector3 CursorToWorldPos() const override { return cursor; }
    platform::scene::Vector3 GetRtCanvasPos(const platform::scene::RectTransform&) const override { return {}; }
    platform::scene::Vector3 WorldPosToCanvasPos(platform::scene::Vector3 p) const override { return p; }
    platform::scene::RectTransform& GetMainCanvasRect() const override { throw std::logic_error("no canvas"); }
    platform::scene::Camera& GetMainCamera() const override { throw std::logic_error("no camera"); }

    OrientationChanged orientation;
    platform::scene::Vector3 cursor{};
};

class WorldTestContext final : public shell::IContextForWorld {
public:
    plix::PlixSignalsContext& PlixSignals() const override { return signals; }
    shell::AssetsContext& Assets() const override { return assets; }
    ui::IScreenHelper& ScreenHelper() const override { return screen; }

    mutable plix::PlixSignalsContext signals;
    mutable shell::AssetsContext assets;
    mutable FakeScreenHelper screen;
};

// The world over the shipped data, on a given frame host, initialised as the game's start
// initialises it; `edit` changes the shipped world assets first.
class ShippedWorld {
public:
    explicit ShippedWorld(platform::FrameHost& host, const std::function<void(WorldAssets&)>& edit = {})
        : scene(host), loader(host, RepoData()), host_(host) {
        loader.MakeCurrent();
        const std::string error = WorldAssetsLoader::Load(context.assets, loader);
        if (!error.empty()) throw std::runtime_error(error);
        if (edit) {
            auto edited = std::make_shared<WorldAssets>(*context.assets.World);
            edit(*edited);
            context.assets.World = edited;
        }
        world = &WorldContext::Build(nullptr, scene, loader);
        world->Init(context);
    }

    WorldStuffsHolder& Holder() const { return *world->Stuffs; }
    const WorldAssets& Assets() const { return *context.assets.World; }
    // Steps frames, polling the holder once a frame as the game's start does; the frames it took.
    int LoadPended(int maxFrames = 50) {
        for (int frames = 0; frames < maxFrames; ++frames) {
            if (Holder().TryLoadPended()) return frames;
            host_.Step();
        }
        throw std::runtime_error("the area did not load");
    }
    // The game's start: the area's objects loaded before anything shows.
    int LoadArea(int area) {
        Holder().StartLoadingArea(area);
        return LoadPended();
    }

    // Objects the area's records make: every scene stuff, back and box, and side character.
    std::size_t RecordsOf(int area) const {
        return Assets().EnumerateAllSceneStuffs(area).size() + Assets().EnumerateOthers(area).size() +
               Assets().EnumerateSlaves(area).size();
    }
    // Objects under the holder not being destroyed.
    std::size_t AliveObjects() const {
        std::size_t alive = 0;
        const auto& root = Holder().Owner();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) alive += root.Child(i).IsBeingDestroyed() ? 0 : 1;
        return alive;
    }
    // The nth object named `name` under the holder.
    WorldSceneObject& ObjectOf(const std::string& name, int nth = 0) const {
        const auto& root = Holder().Owner();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).Name() == name && !root.Child(i).IsBeingDestroyed() && nth-- == 0)
                return *root.Child(i).GetComponent<WorldSceneObject>();
        throw std::runtime_error("no " + name);
    }

    platform::scene::Scene scene;
    platform::AssetLoader loader;
    WorldTestContext context;
    WorldContext* world = nullptr;

private:
    platform::FrameHost& host_;
};

// A frame host with the tween engine stepping on it.
struct WorldHost {
    WorldHost() {
        tweens.MakeCurrent();
        tweens.Attach(host);
    }
    ~WorldHost() { tweens.Detach(); }
    platform::FrameHost host;
    platform::TweenEngine tweens;
};

class WorldFixture : public WorldHost, public ShippedWorld {
public:
    explicit WorldFixture(const std::function<void(WorldAssets&)>& edit = {}) : ShippedWorld(host, edit) {}
};

}  // namespace tapcast::world::testing
