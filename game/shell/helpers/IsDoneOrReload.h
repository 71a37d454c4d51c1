#pragma once
// The poll of a load that must end up usable: callers ask every frame until it says true.

#include <string>
#include <string_view>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/assets/AssetLoader.h"

namespace tapcast::shell {

// False while the reference's load runs; true once it is done with a valid handle that did
// not fail. A failed or invalid handle (never loaded, or released) is logged as a warning
// under `tag` (unless `warn` is off: a caller that already warned), the load of the asset as
// a T starts again, and the answer is false.
template <platform::LoadableAsset T>
bool IsDoneOrReload(platform::AssetReference& reference, std::string_view id, plix::ELogTag tag, bool warn = true) {
    const platform::AssetHandleBase& handle = reference.OperationHandle();
    if (handle.IsValid()) {
        if (!handle.IsDone()) return false;
        if (handle.Status() != platform::AsyncOperationStatus::Failed) return true;
        if (warn) plix::PlixLogger::Warn(tag, "{0} op handle is failed, try reload. {1}", id, handle.OperationException());
    } else if (warn) {
        plix::PlixLogger::Warn(tag, std::string(id) + " op handle is invalid, try reload");
    }
    (void)reference.LoadAssetAsync<T>();
    return false;
}

}  // namespace tapcast::shell
