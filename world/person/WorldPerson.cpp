#include "world/person/WorldPerson.h"

#include <string_view>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::world {

using plix::ELogTag;
using plix::PlixLogger;

void WorldPerson::Init() {
    HideAllSpineItemsImmediately();
    _switchGoNameToObject.clear();
    const platform::scene::SceneObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        platform::scene::SceneObject& child = owner.Child(i);
        if (std::string_view(child.Name()).starts_with("switch_")) _switchGoNameToObject[child.Name()] = &child;
    }
}

void WorldPerson::HideAllSpineItemsImmediately() {
    PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: HideAllSpineItemsImmediately");
    if (!_spineMap) return;
    for (const SlotAttPair& pair : _spineMap->GetAllPairs()) _slots.Clear(pair.Slot);
}

void WorldPerson::SetSpineItem(const std::string& spineItem, bool isOn) {
    if (!_spineMap) throw std::logic_error("WorldPerson has no spine map");
    for (const SlotAttPair& pair : _spineMap->GetPairs(spineItem)) {
        PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: SetSpineItem -> spineItem {0} | isOn = {1} | Slot = {2} | Att = {3}",
                         spineItem, isOn ? "True" : "False", pair.Slot, pair.Att);
        if (isOn) _slots.SetAttachment(pair.Slot, pair.Att);
        else _slots.Clear(pair.Slot);
    }
}

void WorldPerson::LogStuffSwitch(const char* head, shell::EStuffId id, const std::string& spineItem, int trackIdx,
                                 const std::string& spineAnimName, const std::string& switchGoName) const {
    PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: {0} -> id = {1} | spineItem = {2} | trackIdx = {3} | spineAnimName = {4} | switchGoName = {5}",
                     head, plix::EnumToString(id), spineItem, trackIdx, spineAnimName, switchGoName);
}

void WorldPerson::PlayStuffShow(shell::EStuffId id, const std::string& spineItem, int trackIdx,
                                const std::string& spineAnimName, const std::string& switchGoName) {
    LogStuffSwitch("PlayStuffShow", id, spineItem, trackIdx, spineAnimName, switchGoName);
    SetSpineItem(spineItem, true);
}

void WorldPerson::PlayStuffHide(shell::EStuffId id, const std::string& spineItem, int trackIdx,
                                const std::string& spineAnimName, const std::string& switchGoName) {
    LogStuffSwitch("PlayStuffHide", id, spineItem, trackIdx, spineAnimName, switchGoName);
    SetSpineItem(spineItem, false);
}

}  // namespace tapcast::world
