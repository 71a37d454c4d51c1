#pragma once
// The pacing rules of interstitials over the saved game: the configured first delays on game
// and real time, purchases that switch them off, a running cumulative no-interstitials
// period and the cool-down after the last ad of any kind. Also the saved count of shown
// interstitials.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ConfigExtra;
struct ModelGame;
}  // namespace tapcast::shell

namespace tapcast::features {

class AdNoAdsInterService;
class NoAdsFullService;
class NoAdsInterService;

class AdsIntersService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdsIntersService";

    struct Decision {
        bool Allowed = false;
        std::string_view Reason;
    };

    // The rules in order; the first that fails names its reason.
    Decision ShouldBeShown();
    // False once a no-ads product was bought, or any product when only those should not count.
    bool AreAdsEnabled();
    bool IsAvailableInConfig() const;
    bool CanBeShown() { return IsAvailableInConfig() && AreAdsEnabled(); }

    int WatchedCount() const;
    void SetWatchedCount(int count);
    void IncreaseWatchedCount() { SetWatchedCount(WatchedCount() + 1); }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _modelGame = nullptr;
    const shell::ConfigExtra* _configExtra = nullptr;
    // Initialised after this service.
    Lazy<AdNoAdsInterService> _adNoAdsInter;
    Lazy<NoAdsInterService> _noAdsInter;
    Lazy<NoAdsFullService> _noAdsFull;
};

}  // namespace tapcast::features
