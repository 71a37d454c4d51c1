#pragma once
// Where the game keeps its writable files. The folder is created on first use.

#include <filesystem>

namespace tapcast::platform {

// Overrides the data folder (the game's settings or a test may point it elsewhere).
void SetDataDirectory(const std::filesystem::path& path);
// $XDG_DATA_HOME/tapcast, else ~/.local/share/tapcast, unless set.
std::filesystem::path DataDirectory();
// The app files folder; the same folder as the data folder on this platform.
std::filesystem::path FilesDirectory();

}  // namespace tapcast::platform
