#pragma once
// Where the game's read-only data lives (configs, localisation tables, templates).
//
// The first that applies:
//   1. a folder set with SetDefaultDataRoot;
//   2. $TAPCAST_DATA_DIR;
//   3. the install tree: <folder of the executable>/../share/tapcast/data;
//   4. <folder of the executable>/data;
//   5. the source tree this library was built from: <source>/data.
// Candidates 3 to 5 count only when the folder exists; with none, 5 is given anyway.

#include <filesystem>

namespace tapcast::platform {

std::filesystem::path DefaultDataRoot();
// Empty path: back to the search above.
void SetDefaultDataRoot(const std::filesystem::path& root);

}  // namespace tapcast::platform
