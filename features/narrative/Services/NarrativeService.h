#pragma once
// What the game asks of the narrative scenes. Until the scenes come, the narrative plays
// nothing and locks nothing.

#include <string_view>
#include <vector>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class NarrativeService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NarrativeService";

    NarrativeService(bool isNarrativeOn, bool shouldSkipNarrative)
        : _isNarrativeOn(isNarrativeOn), _shouldSkipNarrative(shouldSkipNarrative) {}

    // Build setting: narrative scenes are played.
    bool IsNarrativeOn() const { return _isNarrativeOn; }
    // A scene is playing; set by the scene player while it plays one.
    bool IsGoing() const { return _isGoing; }
    void SetGoing(bool isGoing) { _isGoing = isGoing; }
    // Every known scene is completed (saved ModelGame.NarrativeSceneIdx); with no scenes
    // loaded none is left.
    bool IsNoScenesLeft() const;
    // True with the level at which the earliest coming scene that locks the item locks it.
    bool TryGetStuffLockedLvl(shell::EStuffId id, int& lvl) const;
    // The area after the current one is locked by a coming scene.
    bool IsAreaLocked() const { return false; }
    // The items the next scene's targets still wait for, in the targets' order.
    std::vector<shell::EStuffId> GetTargStuffsLeft() const { return {}; }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

    // The configured scenes; none until the scenes config is read.
    int _scenesCount = 0;

private:
    const shell::ModelGame* _game = nullptr;
    bool _isNarrativeOn;
    bool _shouldSkipNarrative;
    bool _isGoing = false;
};

}  // namespace tapcast::features
