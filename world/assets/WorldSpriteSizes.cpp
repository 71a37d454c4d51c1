/*
 * Loads the sprite size table, validates all of it, and only then hands the sizes to the scene.
 * Reading and applying are separate passes so that one bad entry leaves the scene as it was.
 */
#include "world/assets/WorldSpriteSizes.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "world/assets/WorldJsonReader.h"

namespace tapcast::world {

void WorldSpriteSizes::Register(platform::scene::Scene& scene, platform::AssetLoader& loader, std::string_view key) {
    auto handle = loader.LoadAssetAsync<platform::JsonAsset>(key);
    const platform::JsonAsset* json = handle.WaitForResult();
    if (json == nullptr) throw std::runtime_error(handle.OperationException());
    const detail::JsonAt root(json->json, std::string(key));
    const detail::JsonAt sizes = root.Member("sizes");
    if (!sizes.Json().is_object()) sizes.Fail("expected an object");
    std::vector<std::pair<std::string, platform::scene::Vector2>> read;
    for (const auto& [id, size] : sizes.Json().items()) {
        // Looked up again by id only to get a path such as "sizes.tree" for the errors.
        const detail::JsonAt at = sizes.Member(id);
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
            at.Fail("expected [width, height]");
        const platform::scene::Vector2 wh{size[0].get<float>(), size[1].get<float>()};
        // Tested after the conversion to float, so a positive number too small for a float, such
        // as 1e-60, is refused as zero.
        if (!(wh.x > 0) || !(wh.y > 0)) at.Fail("must be positive");
        read.emplace_back(id, wh);
    }
    // root and sizes refer into the loaded JSON, so the handle is let go only after the last read.
    handle.Release();
    for (auto& [id, wh] : read) scene.SetSpriteSize(std::move(id), wh);
}

}  // namespace tapcast::world
