#pragma once
// The player's three switches, read and written straight in the saved settings (no copy is
// kept), and the languages the game offers, in display order.

#include <string>
#include <string_view>
#include <vector>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelSettings;
}

namespace tapcast::features {

class SettingsService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "SettingsService";

    explicit SettingsService(std::vector<std::string> allowedLanguages) : _allowedLanguages(std::move(allowedLanguages)) {}

    const std::vector<std::string>& AllowedLanguages() const { return _allowedLanguages; }

    bool IsVibroOn() const;
    void SetIsVibroOn(bool isOn);
    bool IsMusicOn() const;
    void SetIsMusicOn(bool isOn);
    bool IsSoundsOn() const;
    void SetIsSoundsOn(bool isOn);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelSettings& Model() const;

    std::vector<std::string> _allowedLanguages;
    shell::ModelSettings* _modelSettings = nullptr;
};

}  // namespace tapcast::features
