#pragma once
// Plays the scene the start system has set up, frame by frame. A frame's actions are applied
// in steps (forward: clothes, then emotions, curtains and props, then positions, then
// speech; back: the left frame's positions and props undone, then its curtains, then this
// frame's clothes, emotions and speech again), each step waiting for the moves and curtains
// it started. Then it waits for Next (or auto-play) or Back. After the last frame, or on the
// console's skip, it hands the scene to the end system.
//
// A scene that breaks while it plays (an action that does not parse, a person not acting in
// it, a scene with no frames) is logged and ended as if it had been played, so the game
// never stays behind the narrative screen.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "features/narrative/Commands/NarrativeEndCmd.h"
#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/Commands/NarrativePreviousPunchCmd.h"
#include "features/narrative/Commands/QaNarrativeSkipCmd.h"
#include "features/narrative/Events/NarrativeAutoPlayChangedEvent.h"
#include "features/narrative/Events/NarrativeFrameStartedEvent.h"
#include "features/narrative/Events/NarrativeSetupEvent.h"
#include "features/narrative/NarrativeParseHelper.h"
#include "features/narrative/Systems/NarrativeScreenAccess.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::world {
class NarrativeAssets;
class NarrativeSceneAsset;
class WorldNarrative;
class WorldPerson;
}  // namespace tapcast::world

namespace tapcast::features {

class AreaService;
class ConfigArea;
class ConfigNarrative;
class LocalizationNarrative;
class NarrativeService;
class StuffsCostService;
class SubsService;

class NarrativeFramesSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    enum class EFrameStep { Start = 0, Curtains = 1, Position = 2, Speak = 3, End = 4 };

    explicit NarrativeFramesSystem(NarrativeScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsNarrativeShowing() const { return _isNarrativeShowing; }
    bool IsFrameShowing() const { return _isFrameShowing; }
    int FrameIdx() const { return _frameIdx; }
    EFrameStep FrameStep() const { return _frameStep; }

private:
    void SetUp(double now);
    void RunPlaying(double now);
    // False when the run must end here.
    bool StepForward(double now);
    bool StepBack(double now);
    // True when the console's skip ended the scene (and with it the run).
    bool WaitForPlayer(double now);
    void Pass(int frameIdx, const NarrativeParseCallbacks& callbacks);
    void EndFrames();
    void SetNextAutoPlayTime(double now);
    bool IsAutoPlayReady(double now) const;
    void UpdateInTextVars();

    void SetEmotion(std::string_view personId, std::string_view emotionName);
    void SetPos(std::string_view personId, std::string_view posId);
    void SetClothViaName(std::string_view personId, std::string_view clothesName);
    void SetClothViaIndex(std::string_view personId, int clothesIndex);
    void SetSpeak(std::span<const std::string_view> personIds);
    void SetCurtains(bool isShow);
    void SetProp(std::string_view propId, bool isShow);

    plix::Pool<NarrativeSetupEvent, plix::Consume> _setupEvent{this};
    plix::Pool<NarrativeNextPunchCmd, plix::Consume> _nextPunchCmd{this};
    plix::Pool<NarrativePreviousPunchCmd, plix::Consume> _previousPunchCmd{this};
    plix::Pool<NarrativeAutoPlayChangedEvent, plix::Consume> _autoPlayChangedEvent{this};
    plix::Pool<QaNarrativeSkipCmd, plix::Consume> _skipCmd{this};
    plix::Pool<NarrativeEndCmd, plix::Produce> _endCmd{this};
    plix::Pool<NarrativeFrameStartedEvent, plix::Produce> _frameStartedEvent{this};

    NarrativeScreensAccess _screensAccess;
    const ConfigNarrative* _configNarrative = nullptr;
    const ConfigArea* _configArea = nullptr;
    const world::NarrativeAssets* _narrativeAssets = nullptr;
    NarrativeService* _narrativeService = nullptr;
    StuffsCostService* _stuffsCostService = nullptr;
    SubsService* _subsService = nullptr;
    AreaService* _areaService = nullptr;
    UiNarrativeScreen* _uiNarrative = nullptr;
    world::WorldNarrative* _worldNarrative = nullptr;
    world::WorldPerson* _worldPerson = nullptr;
    LocalizationNarrative* _localizationNarrative = nullptr;

    // One set per pass, built at init.
    NarrativeParseCallbacks _clothesPass;
    NarrativeParseCallbacks _emotionCurtainsPropsPass;
    NarrativeParseCallbacks _positionPass;
    NarrativeParseCallbacks _speakPass;
    NarrativeParseCallbacks _positionPropsPass;
    NarrativeParseCallbacks _curtainsPass;
    NarrativeParseCallbacks _emotionSpeakPass;

    const world::NarrativeSceneAsset* _sceneAsset = nullptr;
    int _frameIdx = 0;
    EFrameStep _frameStep = EFrameStep::Start;
    bool _isNarrativeShowing = false;
    bool _isFrameShowing = false;
    double _now = 0;  // of the run, for the callbacks
    double _actionEndTime = 0;
    bool _isBackwardFrame = false;
    std::unordered_map<std::string, std::vector<std::string>> _cachedPersonsPos;
    double _autoPlayTime = 0;
    std::vector<std::string> _speakIds;
    std::string _nameBuffer;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
