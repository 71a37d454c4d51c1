#pragma once
// Hands out trigger tokens from the one saved counter and keeps the saved progress of
// savable rules. It also knows which tokens are live in any kind system and which saved
// entries a rule took up since this start, so stray remove commands and the entries of rules
// nobody re-creates can be dropped.

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class TriggersService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "TriggersService";

    // The next token; the counter is saved, so a token is never handed out twice.
    std::int32_t BuildToken();

    bool IsSavedExist(std::int32_t token) const;
    // Stores the entry, replacing any under the token.
    void AddSaved(std::int32_t token, double currProgress, double targetProgress);
    // A missing token is ignored.
    void RemoveSaved(std::int32_t token);
    // These three need an entry under the token (std::out_of_range otherwise).
    double GetSavedCurrProgress(std::int32_t token) const;
    void SetSavedCurrProgress(std::int32_t token, double progress);
    double GetSavedTargetProgress(std::int32_t token) const;

    // A kind system made or removed a record; a savable one takes up its saved entry.
    void OnTriggerCreated(std::int32_t token, bool isSavable);
    void OnTriggerRemoved(std::int32_t token);
    // Whether any kind system holds a record with the token.
    bool IsLive(std::int32_t token) const;

    // Drops every saved entry no savable rule took up since this start and no waiting create
    // command names (`isPending`); returns how many went.
    int DropUnclaimedSaved(const std::function<bool(std::int32_t)>& isPending);

protected:
    // Keeps the loaded table (savable rules re-created under their tokens resume from it),
    // dropping entries whose numbers are not finite, and raises a counter that could hand out
    // a saved token again.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _model = nullptr;
    std::unordered_map<std::int32_t, int> _liveCounts;
    std::unordered_set<std::int32_t> _claimed;
};

}  // namespace tapcast::features
