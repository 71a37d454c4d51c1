#include "features/settings/Services/SettingsService.h"

#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void SettingsService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    // The loaded save has its settings filled in; a model without them starts with every
    // switch on, as a new game does.
    if (!models.Settings) {
        plix::PlixLogger::Warn(plix::ELogTag::Saves, "SettingsService: the save has no settings, every switch is on");
        models.Settings.emplace();
    }
    _modelSettings = &*models.Settings;
}

shell::ModelSettings& SettingsService::Model() const {
    if (_modelSettings == nullptr) throw std::logic_error("SettingsService is not initialised");
    return *_modelSettings;
}

bool SettingsService::IsVibroOn() const { return Model().IsVibroOn; }
void SettingsService::SetIsVibroOn(bool isOn) { Model().IsVibroOn = isOn; }
bool SettingsService::IsMusicOn() const { return Model().IsMusicOn; }
void SettingsService::SetIsMusicOn(bool isOn) { Model().IsMusicOn = isOn; }
bool SettingsService::IsSoundsOn() const { return Model().IsSoundsOn; }
void SettingsService::SetIsSoundsOn(bool isOn) { Model().IsSoundsOn = isOn; }

}  // namespace tapcast::features
