/*
 * Finds a currency's display symbol by scanning a culture table, the platform's own unless the
 * caller passes one.
 */
#include "modules/payments/PaymentProvidersUtils.h"

namespace tapcast::modules {

std::string PaymentProvidersUtils::GetCurrencySymbol(std::string_view isoCurrencyCode) {
    return GetCurrencySymbol(isoCurrencyCode, platform::CultureTable::SpecificCultures());
}

std::string PaymentProvidersUtils::GetCurrencySymbol(std::string_view isoCurrencyCode,
                                                     std::span<const platform::CultureInfoData> cultures) {
    for (const auto& culture : cultures)
        if (culture.currencyIso == isoCurrencyCode) return std::string(culture.currencySymbol);
    // A price still gets a label: a code that no culture lists, say "XYZ", comes back as "XYZ".
    return std::string(isoCurrencyCode);
}

}  // namespace tapcast::modules
