/*
 * Plays a narrative scene as a state machine that keeps its place between runs in _frameIdx and
 * _frameStep. A setup event makes SetUp choose the scene; from then on each run either advances
 * the current frame through StepForward or StepBack, or waits for input in WaitForPlayer. The
 * steps feed the frame's action strings to the parser with one callback set per pass, and the
 * callbacks land in the Set methods. Those that start a move or curtains store its end in
 * _actionEndTime, which holds back the next step. EndFrames is the common way out, for normal
 * endings, skips and errors alike.
 */
#include "features/narrative/Systems/NarrativeFramesSystem.h"

#include <cmath>
#include <exception>
#include <limits>

#include "features/area/Services/AreaService.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Localization/LocalizationNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/subscribers/Services/SubsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/scene/RichText.h"
#include "world/WorldContext.h"
#include "world/narrative/NarrativeAssets.h"
#include "world/narrative/WorldNarrative.h"
#include "world/person/WorldPerson.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;

namespace {

// An infinite product is shown as the largest finite value.
float Finite(float value) { return std::isinf(value) ? std::numeric_limits<float>::max() : value; }

}  // namespace

// With the narrative switched off, Init stops before it asks for the screen, configs or world
// objects, so their absence throws only where scenes can play. The pointers then stay null, and
// Run relies on _shouldRun to keep away from them.
void NarrativeFramesSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _narrativeService = &services.Get<NarrativeService>();
    _shouldRun = _narrativeService->IsNarrativeOn();
    if (!_shouldRun) return;
    _configNarrative = context.Configs().Narrative.get();
    _configArea = context.Configs().Area.get();
    _narrativeAssets = context.Assets().Narrative.get();
    if (_configNarrative == nullptr || _configArea == nullptr || _narrativeAssets == nullptr)
        throw std::logic_error("NarrativeFramesSystem needs the narrative and area configs and the narrative assets");
    _stuffsCostService = &services.Get<StuffsCostService>();
    _subsService = &services.Get<SubsService>();
    _areaService = &services.Get<AreaService>();
    _uiNarrative = &RequireNarrativeScreen(_screensAccess, context, "NarrativeFramesSystem");
    _worldNarrative = &context.World().Narrative.Require();
    _worldPerson = &context.World().Person.Require();
    _localizationNarrative = &context.LocalizationNarrative();

    // Forward and back passes share these handlers. A set decides which kinds of action a pass
    // handles, while SetPos, SetCurtains and SetProp read _isBackwardFrame to choose between doing
    // and undoing. The handlers capture this, so the system must keep its address after Init.
    const auto emotion = [this](std::string_view person, std::string_view name) { SetEmotion(person, name); };
    const auto pos = [this](std::string_view person, std::string_view posId) { SetPos(person, posId); };
    const auto clothByName = [this](std::string_view person, std::string_view name) { SetClothViaName(person, name); };
    const auto clothByIndex = [this](std::string_view person, int index) { SetClothViaIndex(person, index); };
    const auto speak = [this](std::span<const std::string_view> ids) { SetSpeak(ids); };
    const auto curtains = [this](bool isShow) { SetCurtains(isShow); };
    const auto prop = [this](std::string_view propId, bool isShow) { SetProp(propId, isShow); };
    _clothesPass.OnClothViaName = clothByName;
    _clothesPass.OnClothViaIndex = clothByIndex;
    _emotionCurtainsPropsPass.OnEmotion = emotion;
    _emotionCurtainsPropsPass.OnCurtains = curtains;
    _emotionCurtainsPropsPass.OnProp = prop;
    _positionPass.OnPos = pos;
    _speakPass.OnSpeak = speak;
    _positionPropsPass.OnPos = pos;
    _positionPropsPass.OnProp = prop;
    _curtainsPass.OnCurtains = curtains;
    _emotionSpeakPass.OnEmotion = emotion;
    _emotionSpeakPass.OnSpeak = speak;
}

void NarrativeFramesSystem::Run() {
    if (!_shouldRun) return;
    const double now = NarrativeNow();
    // Stored before a pass can run: the handlers add their durations to _now, and the steps
    // compare the result with the same now.
    _now = now;
    // When scenes are to be skipped, the setup event is answered with an end command at once, so
    // the scene is closed without a frame being played.
    if (_narrativeService->ShouldSkipNarrative()) {
        if (!_setupEvent->IsEmpty()) _endCmd->Add();
        return;
    }
    bool isSetupRun = false;
    // A setup event counts only while no scene is showing; one that comes during play does not
    // restart it.
    if (!_isNarrativeShowing) {
        if (_setupEvent->IsEmpty()) return;
        isSetupRun = true;
    }
    try {
        if (isSetupRun) {
            SetUp(now);
            if (!_isNarrativeShowing) return;
        } else if (!_autoPlayChangedEvent->IsEmpty()) {
            _uiNarrative->SetAutoPlayEnabled(_narrativeService->IsAutoPlayEnabled());
        }
        RunPlaying(now);
    } catch (const std::exception& e) {
        // Left alone, the same error would come back every frame with the screen locked.
        PlixLogger::Err(ELogTag::Narrative, "scene {} frame {} broke, the scene is ended: {}",
                        _narrativeService->CurrentSceneIdx(), _frameIdx, e.what());
        EndFrames();
    }
}

// Both flags go up first, so the run that takes the setup event also starts frame 0. The empty
// scene must leave before SetNextAutoPlayTime asks for the text of a frame that does not exist;
// EndFrames lowers _isNarrativeShowing again, which tells Run to stop.
void NarrativeFramesSystem::SetUp(double now) {
    _isNarrativeShowing = true;
    _isFrameShowing = true;
    _sceneAsset = &_narrativeAssets->GetScene(_narrativeService->CurrentSceneId());
    _frameIdx = 0;
    _frameStep = EFrameStep::Start;
    _isBackwardFrame = false;
    if (_sceneAsset->FramesCount() == 0) {
        PlixLogger::Err(ELogTag::Narrative, "scene {} has no frames, it is ended", _sceneAsset->SceneId);
        EndFrames();
        return;
    }
    UpdateInTextVars();
    _uiNarrative->SetNextButtonShown(true);
    _uiNarrative->SetAudioButtonShown(false);
    if (_configNarrative->UseAutoPlay) {
        _uiNarrative->SetAutoPlayButtonShown(true);
        _uiNarrative->SetAutoPlayEnabled(_narrativeService->IsAutoPlayEnabled());
        SetNextAutoPlayTime(now);
    } else {
        _uiNarrative->SetAutoPlayButtonShown(false);
    }
    _frameStartedEvent->Add().FrameIdx = 0;
}

// One run either works on a frame or waits for the player, so a frame chosen in WaitForPlayer
// takes its first step in the next run. The skip check at the end also covers a frame whose
// actions are still under way.
void NarrativeFramesSystem::RunPlaying(double now) {
    if (_isFrameShowing) {
        if (_isBackwardFrame ? StepBack(now) : StepForward(now)) _isFrameShowing = false;
    } else {
        if (WaitForPlayer(now)) return;
    }
    if (!_skipCmd->IsEmpty()) EndFrames();
}

// Returns true once the frame is fully applied. _frameStep moves on before the method returns to
// wait, so no pass is applied twice, and a pass that starts nothing lasting falls through to the
// next in the same run. Example: curtains started at 10.0 for 0.5 s give _actionEndTime 10.5; the
// run at 10.2 returns false, and the run at 10.5 applies the positions.
bool NarrativeFramesSystem::StepForward(double now) {
    switch (_frameStep) {
        case EFrameStep::Start:
        case EFrameStep::Curtains:
            if (_actionEndTime > now) return false;
            Pass(_frameIdx, _clothesPass);
            Pass(_frameIdx, _emotionCurtainsPropsPass);
            _frameStep = EFrameStep::Position;
            if (_actionEndTime > now) return false;
            [[fallthrough]];
        case EFrameStep::Position:
            if (_actionEndTime > now) return false;
            Pass(_frameIdx, _positionPass);
            _frameStep = EFrameStep::Speak;
            if (_actionEndTime > now) return false;
            [[fallthrough]];
        case EFrameStep::Speak:
            if (_actionEndTime > now) return false;
            Pass(_frameIdx, _speakPass);
            _frameStep = EFrameStep::End;
            [[fallthrough]];
        case EFrameStep::End:
            return true;
    }
    return true;
}

bool NarrativeFramesSystem::StepBack(double now) {
    // _frameIdx already names the frame being returned to, so the frame to undo is the one after
    // it. Going from 3 back to 2, the position, prop and curtain passes read frame 3, while
    // clothes, emotions and speech are applied from frame 2.
    const int left = _frameIdx + 1;
    switch (_frameStep) {
        case EFrameStep::Start:
            if (_actionEndTime > now) return false;
            Pass(left, _positionPropsPass);
            _frameStep = EFrameStep::Curtains;
            if (_actionEndTime > now) return false;
            [[fallthrough]];
        case EFrameStep::Curtains:
            if (_actionEndTime > now) return false;
            Pass(left, _curtainsPass);
            _frameStep = EFrameStep::Speak;
            if (_actionEndTime > now) return false;
            [[fallthrough]];
        // Going back never sets the Position step, as positions are undone in Start; the label
        // only completes the switch.
        case EFrameStep::Position:
        case EFrameStep::Speak:
            if (_actionEndTime > now) return false;
            Pass(_frameIdx, _clothesPass);
            Pass(_frameIdx, _emotionSpeakPass);
            _frameStep = EFrameStep::End;
            [[fallthrough]];
        case EFrameStep::End:
            return true;
    }
    return true;
}

// Next or auto-play wins over Back when both arrive in one run. The return value is true only for
// a skip, so that RunPlaying does not end the scene a second time for the same command.
bool NarrativeFramesSystem::WaitForPlayer(double now) {
    const bool isForward = !_nextPunchCmd->IsEmpty() || IsAutoPlayReady(now);
    // Frame 0 has none before it.
    const bool isBack = !isForward && !_previousPunchCmd->IsEmpty() && _frameIdx > 0;
    if (!isForward && !isBack) {
        if (_skipCmd->IsEmpty()) return false;
        EndFrames();
        return true;
    }
    _isFrameShowing = true;
    _frameStep = EFrameStep::Start;
    _uiNarrative->SetMessageShown(false);
    _frameIdx += isForward ? 1 : -1;
    _isBackwardFrame = isBack;
    // Stepping past the last frame ends the scene: with 5 frames, Next on frame 4 gives 5. This
    // has to come before the auto-play time and the started event, which need an existing frame.
    if (_frameIdx == _sceneAsset->FramesCount()) {
        EndFrames();
        return false;
    }
    if (_configNarrative->UseAutoPlay) SetNextAutoPlayTime(now);
    // The button changes only at the border: hidden on frame 0, shown from frame 1 if the config
    // allows it. Later frames keep what frame 1 set.
    if (_frameIdx == 0) _uiNarrative->SetBackButtonShown(false);
    else if (_frameIdx == 1) _uiNarrative->SetBackButtonShown(_configNarrative->UseBackButton);
    _frameStartedEvent->Add().FrameIdx = _frameIdx;
    return false;
}

// Walks the whole action list of the frame on each call; passes differ only in which callbacks
// their set fills in. The order of actions within a pass is the order in the asset.
void NarrativeFramesSystem::Pass(int frameIdx, const NarrativeParseCallbacks& callbacks) {
    for (const std::string& action : _sceneAsset->GetActions(frameIdx)) NarrativeParseHelper::Parse(action, callbacks);
}

// Leaves the scene from any step without waiting for moves or curtains still running. The position
// stacks must be emptied, or going back in the next scene could send a person to a place from this
// one.
void NarrativeFramesSystem::EndFrames() {
    _isNarrativeShowing = false;
    _isFrameShowing = false;
    _uiNarrative->SetMessageShown(false);
    _uiNarrative->SetNextButtonShown(false);
    _uiNarrative->SetBackButtonShown(false);
    _uiNarrative->SetAudioButtonShown(false);
    _uiNarrative->SetAutoPlayButtonShown(false);
    for (auto& [person, stack] : _cachedPersonsPos) stack.clear();
    _endCmd->Add();
}

// Reading time grows with the text: 40 UTF-16 units at 0.05 s each let auto-play go on 2 s after
// now. The count starts with the frame, not with the bubble, so moves and curtains use up part of
// it.
void NarrativeFramesSystem::SetNextAutoPlayTime(double now) {
    const std::string text = _localizationNarrative->GetText(_sceneAsset->SceneId, _frameIdx);
    _autoPlayTime = now + static_cast<double>(_configNarrative->AutoPlayDelaySecsPerCharacter) *
                              static_cast<double>(platform::scene::Utf16Length(text));
}

// The last frame is excluded, so auto-play never ends a scene by itself: with 5 frames it leaves
// frame 3 but stays on frame 4 until the player presses Next.
bool NarrativeFramesSystem::IsAutoPlayReady(double now) const {
    return _configNarrative->UseAutoPlay && _narrativeService->IsAutoPlayEnabled() &&
           _frameIdx < _sceneAsset->FramesCount() - 1 && now > _autoPlayTime;
}

// Values for placeholders in the texts, taken once per scene and therefore fixed while it plays.
// The next area's multiplier falls back to 1 when the list has no such entry: with 3 multipliers,
// area 2 asks for index 3 and gets 1.
void NarrativeFramesSystem::UpdateInTextVars() {
    UiNarrativeMessageText::InTextVars vars;
    vars.Subs = _subsService->Subs();
    const std::vector<float>& mults = _configArea->IncomeMults();
    const std::size_t next = static_cast<std::size_t>(_areaService->Area() + 1);
    vars.NextAreaMult = next < mults.size() ? mults[next] : 1;
    // BigMoney is made finite before BiggestMoney is derived from it, and that second product can
    // overflow again, so it is limited as well.
    vars.BigMoney = Finite(_stuffsCostService->GetLvlCost(_configArea->MaxLvl()) * _configNarrative->InTextVarBigMoneyK);
    vars.BiggestMoney = Finite(_configNarrative->InTextVarBiggestMoneyK * vars.BigMoney);
    vars.C = _configNarrative->InTextVarC;
    vars.X = _configNarrative->InTextVarX;
    _uiNarrative->Message().SetInTextVars(vars);
}

// The main person is the game's own WorldPerson and is not looked up among the scene's persons, so
// its id has to be tested first.
void NarrativeFramesSystem::SetEmotion(std::string_view personId, std::string_view emotionName) {
    if (personId == _narrativeAssets->MainPersonId) {
        _nameBuffer.assign(emotionName);
        _worldPerson->PlayNarrative(_nameBuffer);
    } else {
        _worldNarrative->GetPerson(personId).PlayEmotion(emotionName);
    }
}

// Each person has a stack of positions with the current one on top. Forward pushes and moves; back
// pops and moves to what is then on top. Example: placed at a, later sent to b, the stack is a, b;
// undoing the second move leaves a and walks the person there.
void NarrativeFramesSystem::SetPos(std::string_view personId, std::string_view posId) {
    world::WorldNarrativePerson& person = _worldNarrative->GetPerson(personId);
    _nameBuffer.assign(personId);
    std::vector<std::string>& stack = _cachedPersonsPos[_nameBuffer];
    if (!_isBackwardFrame) {
        stack.emplace_back(posId);
        _actionEndTime = _now + person.MoveToPos(posId);
        return;
    }
    // A first placement has no earlier position: the person stays where it stands.
    if (stack.size() <= 1) return;
    stack.pop_back();
    _actionEndTime = _now + person.MoveToPos(stack.back());
}

void NarrativeFramesSystem::SetClothViaName(std::string_view personId, std::string_view clothesName) {
    PlixLogger::Verb(ELogTag::SkeletalAnim, "NarrativeFramesSystem:: SetClothViaName -> personId = {} | clothesName = {}",
                     personId, clothesName);
    _worldNarrative->GetPerson(personId).SetClothesViaName(clothesName);
}

void NarrativeFramesSystem::SetClothViaIndex(std::string_view personId, int clothesIndex) {
    _worldNarrative->GetPerson(personId).SetClothesViaIndex(clothesIndex);
}

// The first id decides where the bubble goes; the others are only passed on as speakers. The main
// person's position comes from the assets, and a speaker not placed yet leaves it empty. A first
// id of "no" shows the text with neither speaker nor position.
void NarrativeFramesSystem::SetSpeak(std::span<const std::string_view> personIds) {
    if (personIds.empty()) {
        PlixLogger::Warn(ELogTag::Narrative, "scene {} frame {}: \"speak\" names nobody, no bubble is shown",
                         _sceneAsset->SceneId, _frameIdx);
        return;
    }
    _speakIds.clear();
    if (personIds[0] == "no") {
        _uiNarrative->Message().SetText(_speakIds, {}, _sceneAsset->SceneId, _frameIdx);
    } else {
        std::string_view posId;
        if (personIds[0] == _narrativeAssets->MainPersonId) {
            posId = _narrativeAssets->MainPersonPosId;
        } else if (const auto& placed = _worldNarrative->GetPerson(personIds[0]).PosId(); placed.has_value()) {
            posId = *placed;
        }
        for (std::string_view id : personIds) _speakIds.emplace_back(id);
        _uiNarrative->Message().SetText(_speakIds, posId, _sceneAsset->SceneId, _frameIdx);
    }
    _uiNarrative->SetMessageShown(true);
}

// Undoing a frame inverts the action: curtains it closed are opened, and the other way round. The
// returned duration makes the next step wait, whereas SetProp below switches at once and adds no
// wait.
void NarrativeFramesSystem::SetCurtains(bool isShow) {
    _actionEndTime = _now + _uiNarrative->PlayCurtains(_isBackwardFrame ? !isShow : isShow);
}

void NarrativeFramesSystem::SetProp(std::string_view propId, bool isShow) {
    _worldNarrative->SetPropShow(propId, _isBackwardFrame ? !isShow : isShow);
}

}  // namespace tapcast::features
