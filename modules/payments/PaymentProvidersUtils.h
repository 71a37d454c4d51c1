#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/locale/CultureTable.h"

namespace tapcast::modules {

class PaymentProvidersUtils {
public:
    // The currency symbol of the first culture, in the platform's order, whose region uses
    // that ISO 4217 code (exact comparison); the code itself when none does.
    static std::string GetCurrencySymbol(std::string_view isoCurrencyCode);
    static std::string GetCurrencySymbol(std::string_view isoCurrencyCode,
                                         std::span<const platform::CultureInfoData> cultures);
};

}  // namespace tapcast::modules
