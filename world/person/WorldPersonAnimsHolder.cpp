/*
 * Sorts the skeleton's animation names into lists for one pose and hands them out at random.
 * LoadAnims must run after the skeleton is set and again at each pose change; the getters then
 * draw from its lists. Each list has a bag of indexes not yet drawn, which spreads the picks
 * evenly. An empty string means the pose has nothing of that kind, and the caller chooses what to
 * do instead.
 */
#include "world/person/WorldPersonAnimsHolder.h"

#include <numeric>
#include <string_view>

#include "game/shell/helpers/RandomHelper.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace tapcast::world {

using shell::EStuffId;

namespace {

std::string FirstEndingWith(const std::vector<std::string_view>& names, std::string_view suffix) {
    for (std::string_view name : names)
        if (name.ends_with(suffix)) return std::string(name);
    return {};
}

std::vector<std::string> AllContaining(const std::vector<std::string_view>& names, std::string_view part) {
    std::vector<std::string> out;
    for (std::string_view name : names)
        if (name.find(part) != std::string_view::npos) out.emplace_back(name);
    return out;
}

}  // namespace

void WorldPersonAnimsHolder::LoadAnims(bool isArmsFreePos) {
    const std::string& prefix = isArmsFreePos ? _freeArmsGroupName : _camInArmsGroupName;
    // These views point into the skeleton's data, so the lists kept below store their own strings.
    // Without a skeleton this stays empty and so do the lists.
    std::vector<std::string_view> names;
    if (_skAnim != nullptr && _skAnim->Data())
        for (const auto& animation : _skAnim->Data()->Animations())
            if (std::string_view(animation.name).starts_with(prefix)) names.push_back(animation.name);

    Idle = FirstEndingWith(names, _idleName);
    Hello = FirstEndingWith(names, _helloName);
    _speakIdle = FirstEndingWith(names, _speakIdleName);
    _speakAnims = AllContaining(names, _speakAnimsName);
    // The speak idle may contain the speak part too; left in, it would also be drawn as a talk and
    // upset GetSpeak's pairs.
    std::erase(_speakAnims, _speakIdle);
    _emotionAnims = AllContaining(names, _emotionAnimsName);
    _reactsAnimsMap.clear();
    _reactsAnimsMap[EStuffId::House] = AllContaining(names, _reactHouseName);
    _reactsAnimsMap[EStuffId::Car] = AllContaining(names, _reactCarName);
    _reactsAnimsMap[EStuffId::Clothes] = AllContaining(names, _reactClothesName);
    _reactsAnimsMap[EStuffId::Hair] = AllContaining(names, _reactHairName);
    const EStuffId skills[] = {EStuffId::Skill0, EStuffId::Skill1, EStuffId::Skill2, EStuffId::Skill3, EStuffId::Skill4};
    // If the skills name were "skill", i = 2 would collect the names containing "skill_2" for
    // Skill2.
    for (int i = 0; i < 5; ++i) _reactsAnimsMap[skills[i]] = AllContaining(names, _reactSkillsName + "_" + std::to_string(i));
    // The order is fixed: WorldPerson plays 0 as the start, 1 as the loop and 2 as the end.
    BoostParts = {FirstEndingWith(names, _boostStartName), FirstEndingWith(names, _boostLoopName),
                  FirstEndingWith(names, _boostEndName)};

    // Every bag starts afresh; a speak pair opened before stays open.
    _speakIndexes.clear();
    // Indexes left from the former pose could point past the end of a shorter new list.
    _emotionIndexes.clear();
    _reactsIndexesMap.clear();
}

// For three names the bag fills with 0, 1, 2; three draws use each once and the fourth refills it.
// A name can come twice running across a refill. The bag must belong to the same list.
std::string WorldPersonAnimsHolder::Draw(const std::vector<std::string>& names, std::vector<int>& bag) {
    if (names.empty()) return {};
    if (bag.empty()) {
        bag.resize(names.size());
        std::iota(bag.begin(), bag.end(), 0);
    }
    return names[static_cast<std::size_t>(shell::RandomHelper::PopRandom(bag, Rng()))];
}

std::string WorldPersonAnimsHolder::GetSpeak() {
    // Speaks come in pairs of one idle and one talk, in random order. The flag holds what is owed:
    // -1 the idle, 1 the talk, 0 a new pair. Drawing 1 gives a talk and sets -1, so the next call
    // returns the idle and sets 0.
    if (_speakIdleFlag == -1) {
        _speakIdleFlag = 0;
        return _speakIdle;
    }
    if (_speakIdleFlag == 1) {
        _speakIdleFlag = 0;
        return DrawSpeak();
    }
    if (Rng().Range(0, 2) == 1) {
        _speakIdleFlag = -1;
        return DrawSpeak();
    }
    _speakIdleFlag = 1;
    return _speakIdle;
}

std::string WorldPersonAnimsHolder::GetEmotion() { return Draw(_emotionAnims, _emotionIndexes); }

std::string WorldPersonAnimsHolder::GetReact(EStuffId stuff) {
    auto it = _reactsAnimsMap.find(stuff);
    if (it == _reactsAnimsMap.end() || it->second.empty()) return {};
    // The first draw for an item creates an empty bag here, which Draw then fills.
    return Draw(it->second, _reactsIndexesMap[stuff]);
}

const std::vector<std::string>& WorldPersonAnimsHolder::ReactAnims(EStuffId stuff) const {
    // Static, so the reference returned for an unlisted item stays valid. A reference to a listed
    // one lasts until LoadAnims clears the map.
    static const std::vector<std::string> none;
    auto it = _reactsAnimsMap.find(stuff);
    return it == _reactsAnimsMap.end() ? none : it->second;
}

}  // namespace tapcast::world
