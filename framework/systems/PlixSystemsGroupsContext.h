#pragma once
// Systems groups under ids, at most one of them active. Only the active group runs; a switch
// pauses the old group, initialises the new one on its first activation and resumes it.
// A switch requested with SwitchBeforeNextRun happens at the start of the next Run, before
// any system runs.

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "framework/systems/EGroupSwitchMode.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/PlixSystemsGroup.h"
#include "framework/values/PlixEnum.h"

namespace plix {

namespace detail {

[[noreturn]] void ThrowGroupExists(std::string_view idText);
[[noreturn]] void ThrowGroupMissing(std::string_view idText);

// A group id as it reads in messages: an enum member's name, otherwise its number or text.
template <class TId>
std::string GroupIdToString(const TId& id) {
    if constexpr (ReflectedEnum<TId>)
        return EnumToString(id);
    else if constexpr (std::is_enum_v<TId>)
        return fmt::format("{}", static_cast<std::underlying_type_t<TId>>(id));
    else if constexpr (std::is_convertible_v<const TId&, std::string_view>)
        return std::string(std::string_view(id));
    else
        return fmt::format("{}", id);
}

}  // namespace detail

template <class TGroupId>
class PlixSystemsGroupsContext {
public:
    explicit PlixSystemsGroupsContext(IPlixSystemsInitData& systemsInitData) : _systemsInitData(&systemsInitData) {}

    PlixSystemsGroupsContext(const PlixSystemsGroupsContext&) = delete;
    PlixSystemsGroupsContext& operator=(const PlixSystemsGroupsContext&) = delete;

    // A new, empty group to fill with AddSystem.
    PlixSystemsGroup& AddGroup(const TGroupId& groupId) {
        const auto [it, added] = _groupsMap.try_emplace(groupId);
        if (!added) detail::ThrowGroupExists(detail::GroupIdToString(groupId));
        it->second.SetName(detail::GroupIdToString(groupId));
        return it->second;
    }

    PlixSystemsGroup& GetGroup(const TGroupId& groupId) { return FindGroup(groupId); }

    bool IsAnyGroupActive() const { return _activeGroup != nullptr; }
    // The id of the last switch; meaningful only while a group is active.
    const TGroupId& ActiveGroupId() const { return _activeGroupId; }

    void SwitchToGroup(const TGroupId& groupId, EGroupSwitchMode switchMode) {
        PlixSystemsGroup& group = FindGroup(groupId);
        if (&group == _activeGroup) return;
        if (switchMode == EGroupSwitchMode::SwitchBeforeNextRun) {
            _isSwitchDelayed = true;
            _isDelayedSwitchToNoActiveGroup = false;
            _delayedSwitchGroupId = groupId;
            return;
        }
        SwitchGroupImpl(false, groupId);
    }

    void SwitchToNoGroup(EGroupSwitchMode switchMode) {
        if (_activeGroup == nullptr) return;
        if (switchMode == EGroupSwitchMode::SwitchBeforeNextRun) {
            _isSwitchDelayed = true;
            _isDelayedSwitchToNoActiveGroup = true;
            return;
        }
        SwitchGroupImpl(true, TGroupId{});
    }

    // Applies a pending switch, then runs the active group.
    void Run() {
        if (_isSwitchDelayed) {
            const TGroupId target = _delayedSwitchGroupId;
            SwitchGroupImpl(_isDelayedSwitchToNoActiveGroup, target);
        }
        if (_activeGroup != nullptr) _activeGroup->RunSystems();
    }

private:
    PlixSystemsGroup& FindGroup(const TGroupId& groupId) {
        const auto it = _groupsMap.find(groupId);
        if (it == _groupsMap.end()) detail::ThrowGroupMissing(detail::GroupIdToString(groupId));
        return it->second;
    }

    void SwitchGroupImpl(bool isSwitchToNoActiveGroup, const TGroupId& groupId) {
        if (_activeGroup != nullptr) _activeGroup->PauseSystems();
        if (isSwitchToNoActiveGroup) {
            _activeGroup = nullptr;
            _activeGroupId = groupId;
        } else {
            // Recorded before the calls so that a throwing Init leaves id and group in step.
            _activeGroup = &FindGroup(groupId);
            _activeGroupId = groupId;
            _activeGroup->TryInitSystems(*_systemsInitData);
            _activeGroup->ResumeSystems();
        }
        _isSwitchDelayed = false;
    }

    std::map<TGroupId, PlixSystemsGroup> _groupsMap;
    IPlixSystemsInitData* _systemsInitData;
    TGroupId _activeGroupId{};
    PlixSystemsGroup* _activeGroup = nullptr;
    bool _isSwitchDelayed = false;
    bool _isDelayedSwitchToNoActiveGroup = false;
    TGroupId _delayedSwitchGroupId{};
};

}  // namespace plix
