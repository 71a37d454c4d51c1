#pragma once
// The world as the game builds it, over the repository's data folder: a frame host, a scene,
// the asset loader, the world assets read from data/world and the world context's objects.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForWorld.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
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

class WorldFixture {
public:
    WorldFixture() : scene(host), loader(host, RepoData()) {
        loader.MakeCurrent();
        const std::string error = WorldAssetsLoader::Load(context.assets, loader);
        if (!error.empty()) throw std::runtime_error(error);
        world = &WorldContext::Build(nullptr, scene, WorldAssetsLoader::LoadSpineMap(loader, WorldAssetsLoader::kPersonSpineMapKey));
        world->Init(context);
    }

    WorldStuffsHolder& Holder() const { return *world->Stuffs; }
    const WorldAssets& Assets() const { return *context.assets.World; }
    // Steps frames, polling the holder once a frame as the game's start does; the frames it took.
    int LoadPended(int maxFrames = 50) {
        for (int frames = 0; frames < maxFrames; ++frames) {
            if (Holder().TryLoadPended()) return frames;
            host.Step();
        }
        throw std::runtime_error("the area did not load");
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
    platform::AssetLoader loader;
    WorldTestContext context;
    WorldContext* world = nullptr;
};

}  // namespace tapcast::world::testing
