#pragma once
// The platform's list of specific cultures: language, region and the region's currency with
// its local symbol. It stands for the culture data of a standard library and holds the
// countries the game is sold in; the order is fixed (by culture name), so a look-up that
// takes the first match is the same on every device.

#include <span>
#include <string_view>

namespace tapcast::platform {

struct CultureInfoData {
    std::string_view name;            // "de-DE"
    std::string_view language;        // "de"
    std::string_view region;          // "de", lower case
    std::string_view currencyIso;     // "EUR", ISO 4217
    std::string_view currencySymbol;  // "€", UTF-8
};

class CultureTable {
public:
    // Every specific culture, in the table's order.
    static std::span<const CultureInfoData> SpecificCultures();
    // Exact match of language and region (lower case); null when the table has none.
    static const CultureInfoData* Find(std::string_view language, std::string_view region);
    // The region a bare language stands for ("fr" -> "fr", "en" -> "us"); empty when unknown.
    static std::string_view DefaultRegionOf(std::string_view language);
};

}  // namespace tapcast::platform
