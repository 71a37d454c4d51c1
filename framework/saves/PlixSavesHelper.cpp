#include "framework/saves/PlixSavesHelper.h"

#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"

namespace plix {

std::string PlixSavesHelper::GetAndroidPath() {
    return std::filesystem::canonical(tapcast::platform::FilesDirectory()).string();
}

float PlixSavesHelper::GetAndroidSpaceMb() { return SpaceMbOf(tapcast::platform::FilesDirectory()); }

float PlixSavesHelper::SpaceMbOf(const std::filesystem::path& folder) {
    // A failed query reads as no space, so the low-space warning shows rather than hides it.
    const auto bytes = tapcast::platform::FreeBytes(folder);
    return static_cast<float>(bytes.value_or(0)) * (1.0f / 1048576.0f);
}

}  // namespace plix
