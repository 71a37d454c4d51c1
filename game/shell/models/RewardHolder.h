#pragma once
// A saved record's reward field: owns one reward of any kind, or none. Copying the holder
// copies the reward (RewardBase::Clone), so records that hold rewards copy like values. Stored
// as the reward with its kind, or null.

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/shell/models/RewardBase.h"

namespace tapcast::shell {

class RewardHolder {
public:
    RewardHolder() noexcept = default;
    RewardHolder(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
    explicit RewardHolder(std::unique_ptr<RewardBase> reward) noexcept : reward_(std::move(reward)) {}
    template <class T>
        requires std::derived_from<std::remove_cvref_t<T>, RewardBase>
    explicit RewardHolder(T&& reward) : reward_(std::make_unique<std::remove_cvref_t<T>>(std::forward<T>(reward))) {}

    // A holder of a copy of the given reward.
    static RewardHolder CopyOf(const RewardBase& reward) { return RewardHolder(reward.Clone()); }

    RewardHolder(const RewardHolder& other) : reward_(other.reward_ ? other.reward_->Clone() : nullptr) {}
    RewardHolder(RewardHolder&&) noexcept = default;
    RewardHolder& operator=(const RewardHolder& other) {
        if (this != &other) reward_ = other.reward_ ? other.reward_->Clone() : nullptr;
        return *this;
    }
    RewardHolder& operator=(RewardHolder&&) noexcept = default;
    ~RewardHolder() = default;

    RewardBase* get() const noexcept { return reward_.get(); }
    RewardBase* operator->() const noexcept { return reward_.get(); }
    RewardBase& operator*() const noexcept { return *reward_; }
    explicit operator bool() const noexcept { return reward_ != nullptr; }

    // The reward as a kind, or null when it is another kind or there is none.
    template <class T>
    T* As() const noexcept {
        return dynamic_cast<T*>(reward_.get());
    }

    std::unique_ptr<RewardBase> Release() noexcept { return std::move(reward_); }
    void Reset(std::unique_ptr<RewardBase> reward = nullptr) noexcept { reward_ = std::move(reward); }

    // Both empty, or rewards of one kind with equal stored content.
    friend bool operator==(const RewardHolder& a, const RewardHolder& b) {
        if (!a.reward_ || !b.reward_) return a.reward_ == b.reward_;
        return a.reward_->SameAs(*b.reward_);
    }

private:
    std::unique_ptr<RewardBase> reward_;
};

void to_json(nlohmann::json& out, const RewardHolder& holder);
void from_json(const nlohmann::json& in, RewardHolder& holder);

}  // namespace tapcast::shell
