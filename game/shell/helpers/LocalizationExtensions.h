#pragma once
// Setting a variable of a localized text component: only when its string declares a variable
// of that name and type is the value set and the text refreshed; otherwise nothing happens.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedTextComponent.h"

namespace tapcast::shell {

class LocalizationExtensions {
public:
    static void SetString(platform::LocalizedTextComponent& text, std::string_view name, std::string value) {
        text.SetString(name, std::move(value));
    }
    static void SetInt(platform::LocalizedTextComponent& text, std::string_view name, std::int32_t value) {
        text.SetInt(name, value);
    }
    static void SetFloat(platform::LocalizedTextComponent& text, std::string_view name, float value) {
        text.SetFloat(name, value);
    }
    static void SetBool(platform::LocalizedTextComponent& text, std::string_view name, bool value) {
        text.SetBool(name, value);
    }
};

}  // namespace tapcast::shell
