#pragma once
// The ad-for-equipment offer: its state and the item it offers (not saved). Until the offer
// comes it stays Ready and offers nothing.

#include <string_view>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

class AdStuffService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdStuffService";

    enum class EState { Ready = 0, Going = 1, Cooldown = 2 };

    EState State() const { return _state; }
    shell::EStuffId StuffId() const { return _stuffId; }

    void SetGoing(shell::EStuffId id) {
        _state = EState::Going;
        _stuffId = id;
    }
    void SetReady() { _state = EState::Ready; }
    void SetCooldown() { _state = EState::Cooldown; }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    EState _state = EState::Ready;
    shell::EStuffId _stuffId = shell::EStuffId::House;
};

}  // namespace tapcast::features
