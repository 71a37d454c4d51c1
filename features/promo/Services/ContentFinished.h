#pragma once
// Whether the game's content is over: the current area is the last one and complete, and no
// story scene is left (or the story is off). The promo and the restart offer follow it.

namespace tapcast::features {

class AreaService;
class ConfigArea;
class NarrativeService;

bool IsContentFinished(const AreaService& area, const ConfigArea& configArea, const NarrativeService& narrative);

}  // namespace tapcast::features
