#pragma once
// Lists in config assets beyond the reader's own: keyframed curves, an array of {"time",
// "value", "inTangent"?, "outTangent"?} keys (a left-out tangent follows its straight
// segment), and arrays of texts.

#include <string>
#include <string_view>
#include <vector>

#include "game/shell/configs/ConfigJsonReader.h"
#include "platform/scene/AnimationCurve.h"

namespace tapcast::shell {

// The curve of the array member `name`; faults name the file and the key's path.
platform::scene::AnimationCurve ReadCurve(const ConfigJsonReader& r, std::string_view name);
// The texts of the array member `name`; an entry that is no text is refused.
std::vector<std::string> ReadStrings(const ConfigJsonReader& r, std::string_view name);
// Every key's time, value and given tangents are finite numbers.
bool AreCurveKeysFinite(const platform::scene::AnimationCurve& curve);

}  // namespace tapcast::shell
