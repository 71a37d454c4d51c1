#pragma once
// The main character's body animation names for its current pose, sorted out of the
// skeleton's animation names by the scene's name filters, and the picks of the talk chain.
//
// LoadAnims keeps the names that begin with the pose's prefix (skeleton order) and, over
// those: the idle, hello, speak idle and fireboost parts are the first ending with their
// suffix; the speaks, emotions and reactions are every name containing their part (a name
// may fall into several lists; the speak idle is never a speak). Tests are case-sensitive.
// A name that nothing matches is empty ("none"). Speaks, emotions and each reaction list
// are drawn through shuffle bags: every name once per cycle, in random order. Speak picks
// pair a speak animation with the speak idle, each pair in random order; the pairing
// survives a reload, the bags do not.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/shell/types/EStuffId.h"
#include "platform/random/Random.h"

namespace tapcast::platform::skeleton {
class SkeletonPlayer;
}

namespace tapcast::world {

class WorldPersonAnimsHolder {
public:
    // The scene's name filters.
    std::string _camInArmsGroupName;
    std::string _freeArmsGroupName;
    std::string _idleName;
    std::string _helloName;
    std::string _speakIdleName;
    std::string _speakAnimsName;
    std::string _emotionAnimsName;
    std::string _reactHouseName;
    std::string _reactCarName;
    std::string _reactClothesName;
    std::string _reactHairName;
    std::string _reactSkillsName;  // + "_0" .. "_4"
    std::string _boostStartName;
    std::string _boostLoopName;
    std::string _boostEndName;
    std::string _poseToArmsFreeSwitch;  // full names
    std::string _poseToArmsHoldSwitch;

    void Init(platform::skeleton::SkeletonPlayer* skAnim) { _skAnim = skAnim; }
    void LoadAnims(bool isArmsFreePos);

    // Each empty when there is nothing to give (no such name, or an empty list).
    std::string GetSpeak();
    std::string GetEmotion();
    std::string GetReact(shell::EStuffId stuff);
    const std::string& GetPoseSwitch(bool toArmsFreePose) const {
        return toArmsFreePose ? _poseToArmsFreeSwitch : _poseToArmsHoldSwitch;
    }

    std::string Idle;
    std::string Hello;
    std::array<std::string, 3> BoostParts;  // start, loop, end

    // Tests and checks.
    const std::string& SpeakIdle() const { return _speakIdle; }
    const std::vector<std::string>& SpeakAnims() const { return _speakAnims; }
    const std::vector<std::string>& EmotionAnims() const { return _emotionAnims; }
    // Empty for an id without a list.
    const std::vector<std::string>& ReactAnims(shell::EStuffId stuff) const;
    int SpeakIdleFlag() const { return _speakIdleFlag; }
    // The draws (the engine's shared stream unless set).
    void SetRandom(platform::Random* random) { _random = random; }

private:
    std::string Draw(const std::vector<std::string>& names, std::vector<int>& bag);
    std::string DrawSpeak() { return Draw(_speakAnims, _speakIndexes); }
    platform::Random& Rng() const { return _random != nullptr ? *_random : platform::Random::Shared(); }

    platform::skeleton::SkeletonPlayer* _skAnim = nullptr;
    platform::Random* _random = nullptr;
    std::string _speakIdle;
    std::vector<std::string> _speakAnims;
    std::vector<std::string> _emotionAnims;
    std::map<shell::EStuffId, std::vector<std::string>> _reactsAnimsMap;
    std::vector<int> _speakIndexes;
    std::vector<int> _emotionIndexes;
    std::map<shell::EStuffId, std::vector<int>> _reactsIndexesMap;
    int _speakIdleFlag = 0;  // 0 free, 1 a speak must come next, -1 the speak idle must
};

}  // namespace tapcast::world
