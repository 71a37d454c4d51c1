// The autoplay bot's settings object (QaAutoTest.json).

#include "features/qa-auto-test/QaAutoTest.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/startup/GameStartup.h"

namespace tapcast::root {

// Creates the bot under `parent` and gives back a pointer to it in a QA build only; otherwise the
// result is null and callers must check.
features::QaAutoTest* GameSceneObjects::BuildQaAutoTest(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                                        bool isQaBuild, GameStartup& startup,
                                                        const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "QaAutoTest");
    platform::scene::SceneObject& object = scene.CreateObject("QaAutoTest", &parent);
    // Captures `startup` by reference, so it must outlive the bot; the context is looked up at
    // each call, null until HasPlix.
    auto& bot = object.AddComponent<features::QaAutoTest>(isQaBuild, [&startup]() -> shell::IContextForSystems* {
        return startup.Context().HasPlix() ? &startup.Context() : nullptr;
    });
    // Must stay ahead of ReadValues, which uses `bot`.
    if (!isQaBuild) return nullptr;  // gone already, as on a device
    bot.ReadValues(file.Root());
    return &bot;
}

}  // namespace tapcast::root
