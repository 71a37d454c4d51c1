#pragma once
// The And and Or kinds. A composite starts one nested rule per configuration it lists, under
// tokens from the one saved counter, and counts how many of them hold: it reads their
// succeed-changed events (raised a frame after each evaluation) through its own two maps.
// And adds the nested create commands for the next frame; Or adds them at once, so the kinds
// after it take them in the same frame. Removing a composite leaves its nested rules live:
// each runs on in its kind until it is done, and its later events find no owner.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "features/triggers/Configs/TriggerComposites.h"
#include "features/triggers/Systems/TriggerBaseSystem.h"

namespace tapcast::features {

template <class T>
class TriggerCompositeSystem : public TriggerBaseSystem<T> {
public:
    using typename TriggerBaseSystem<T>::Data;

protected:
    // `name` starts the duplicate-token line; `nestedThisFrame` is Or's way of adding.
    TriggerCompositeSystem(std::string_view name, bool nestedThisFrame, bool isAnd)
        : _name(name), _nestedThisFrame(nestedThisFrame), _isAnd(isAnd) {}

    void InitImpl(shell::IContextForSystems&) override {}

    bool CanCreate(const TriggerCreateCmd& cmd) override {
        if (!_ownerTokenToSubTokens.contains(cmd.Token)) return true;
        plix::PlixLogger::Err(plix::ELogTag::Triggers, "{} with this token already exists: {} ({}), dropped", _name,
                              cmd.Token, cmd.DebugInfo);
        return false;
    }

    void OnAfterCreated(Data& owner, bool isLoaded) override {
        const auto& nesteds = owner.Trigger->Nesteds();
        std::vector<std::int32_t>& subs = _ownerTokenToSubTokens[owner.Token];
        subs.assign(nesteds.size(), 0);
        for (std::size_t i = 0; i < nesteds.size(); ++i) {
            const std::int32_t token = this->_triggersService->BuildToken();
            TriggerCreateCmd& cmd = _nestedThisFrame ? this->_createCmd->Add() : this->_createCmd->AddNextFrame();
            cmd.Token = token;
            cmd.Trigger = nesteds[i].get();
            cmd.IsSavable = false;
            cmd.IsOnlyManualRemove = false;
            cmd.DebugInfo = fmt::format("sub of {}", owner.Token);
            cmd.DebugDonateId = owner.DebugDonateId;
            _subTokenToOwnerToken[token] = owner.Token;
            subs[i] = token;
        }
        // The nested rules start afresh under new tokens, so a restored count would count
        // them twice.
        if (isLoaded) owner.CurrProgress = 0;
        owner.TargetProgress = _isAnd ? static_cast<double>(nesteds.size()) : 1.0;
    }

    void RunImpl() override {
        for (const TriggerSucceedChanged& changed : this->_succeedChangedEvent) {
            const auto owner = _subTokenToOwnerToken.find(changed.Token);
            if (owner == _subTokenToOwnerToken.end()) continue;
            Data* data = nullptr;
            for (Data& each : this->Datas)
                if (each.Token == owner->second) {
                    data = &each;
                    break;
                }
            if (data == nullptr) continue;
            // A nested rule already true at its first evaluation counts too.
            if (changed.IsSucceed && changed.PrevSucceed != true) data->CurrProgress += 1;
            else if (!changed.IsSucceed && changed.PrevSucceed == true) data->CurrProgress -= 1;
        }
    }

    void OnBeforeRemoved(Data& owner) override {
        const auto it = _ownerTokenToSubTokens.find(owner.Token);
        if (it == _ownerTokenToSubTokens.end()) return;
        for (const std::int32_t sub : it->second) _subTokenToOwnerToken.erase(sub);
        _ownerTokenToSubTokens.erase(it);
    }

    std::unordered_map<std::int32_t, std::vector<std::int32_t>> _ownerTokenToSubTokens;
    std::unordered_map<std::int32_t, std::int32_t> _subTokenToOwnerToken;

private:
    std::string_view _name;
    bool _nestedThisFrame;
    bool _isAnd;
};

class TriggerAndSystem final : public TriggerCompositeSystem<TriggerAnd> {
public:
    TriggerAndSystem() : TriggerCompositeSystem("TriggerAnd", false, true) {}
};

class TriggerOrSystem final : public TriggerCompositeSystem<TriggerOr> {
public:
    TriggerOrSystem() : TriggerCompositeSystem("TriggerOr", true, false) {}
};

}  // namespace tapcast::features
