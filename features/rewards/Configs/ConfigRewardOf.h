#pragma once
// A reward asset over one reward class. Every reader gets the asset's own object, so a
// change shows through all of them: code that keeps or changes a reward clones it first.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardJson.h"

namespace tapcast::features {

template <class T>
class ConfigRewardOf : public shell::ConfigReward {
public:
    ConfigRewardOf() : _reward(std::make_shared<T>()) {}
    explicit ConfigRewardOf(T reward) : _reward(std::make_shared<T>(std::move(reward))) {}

    std::shared_ptr<shell::RewardBase> GetInst() const override { return _reward; }

    // Only a T is stored; anything else is refused with the names of both classes.
    void SetInst(std::shared_ptr<shell::RewardBase> value) override {
        auto typed = std::dynamic_pointer_cast<T>(value);
        if (!typed) {
            const std::string from = value ? std::string(shell::RewardKindName(value->Type())) : std::string("null");
            throw std::invalid_argument("Cannot cast " + from + " to " + std::string(shell::RewardKindName(T::KIND)));
        }
        _reward = std::move(typed);
    }

    T& Reward() const { return *_reward; }

private:
    std::shared_ptr<T> _reward;
};

}  // namespace tapcast::features
