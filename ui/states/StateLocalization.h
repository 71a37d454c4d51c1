#pragma once
// A state element over a localized text component: each state names a string of the
// localisation tables, and the text follows from the tables in the current language.

#include "platform/localization/LocalizedString.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "ui/states/StateElement.h"
#include "ui/states/StateInfo.h"

namespace tapcast::ui {

struct StateLocalizationInfo : StateInfoOf<platform::LocalizedTextComponent> {
    platform::LocalizedString _string;

    void Apply(platform::LocalizedTextComponent& target) const override { target.SetStringReference(_string); }
    void Take(platform::LocalizedTextComponent& target) override { _string = target.StringReference(); }
};

class StateLocalization final
    : public platform::scene::Cloneable<StateLocalization, StateElement<platform::LocalizedTextComponent, StateLocalizationInfo>> {};

}  // namespace tapcast::ui
