/*
 * Answers culture look-ups by scanning a constant table from the top, so the first matching row
 * wins and row order is part of the result. DefaultRegionOf tries a short list of exceptions, then
 * Find, then the language's first row. The pointers and views handed out refer to static data and
 * stay valid for the whole run.
 */
#include "platform/locale/CultureTable.h"

#include <array>

namespace tapcast::platform {

namespace {

// Sorted by name. Symbols are the ones each culture writes in its own prices.
constexpr std::array<CultureInfoData, 63> CULTURES{{
    {"ar-AE", "ar", "ae", "AED", "\xd8\xaf.\xd8\xa5.\xe2\x80\x8f"},
    {"ar-EG", "ar", "eg", "EGP", "\xd8\xac.\xd9\x85.\xe2\x80\x8f"},
    {"ar-SA", "ar", "sa", "SAR", "\xd8\xb1.\xd8\xb3.\xe2\x80\x8f"},
    {"bg-BG", "bg", "bg", "BGN", "\xd0\xbb\xd0\xb2."},
    {"cs-CZ", "cs", "cz", "CZK", "K\xc4\x8d"},
    {"da-DK", "da", "dk", "DKK", "kr."},
    {"de-AT", "de", "at", "EUR", "\xe2\x82\xac"},
    {"de-CH", "de", "ch", "CHF", "CHF"},
    {"de-DE", "de", "de", "EUR", "\xe2\x82\xac"},
    {"el-GR", "el", "gr", "EUR", "\xe2\x82\xac"},
    {"en-AU", "en", "au", "AUD", "$"},
    {"en-CA", "en", "ca", "CAD", "$"},
    {"en-GB", "en", "gb", "GBP", "\xc2\xa3"},
    {"en-IE", "en", "ie", "EUR", "\xe2\x82\xac"},
    {"en-IN", "en", "in", "INR", "\xe2\x82\xb9"},
    {"en-KE", "en", "ke", "KES", "Ksh"},
    {"en-NG", "en", "ng", "NGN", "\xe2\x82\xa6"},
    {"en-NZ", "en", "nz", "NZD", "$"},
    {"en-PH", "en", "ph", "PHP", "\xe2\x82\xb1"},
    {"en-SG", "en", "sg", "SGD", "$"},
    {"en-US", "en", "us", "USD", "$"},
    {"en-ZA", "en", "za", "ZAR", "R"},
    {"es-AR", "es", "ar", "ARS", "$"},
    {"es-CL", "es", "cl", "CLP", "$"},
    {"es-CO", "es", "co", "COP", "$"},
    {"es-ES", "es", "es", "EUR", "\xe2\x82\xac"},
    {"es-MX", "es", "mx", "MXN", "$"},
    {"es-PE", "es", "pe", "PEN", "S/"},
    {"es-US", "es", "us", "USD", "$"},
    {"fi-FI", "fi", "fi", "EUR", "\xe2\x82\xac"},
    {"fr-BE", "fr", "be", "EUR", "\xe2\x82\xac"},
    {"fr-CA", "fr", "ca", "CAD", "$"},
    {"fr-CH", "fr", "ch", "CHF", "CHF"},
    {"fr-FR", "fr", "fr", "EUR", "\xe2\x82\xac"},
    {"he-IL", "he", "il", "ILS", "\xe2\x82\xaa"},
    {"hi-IN", "hi", "in", "INR", "\xe2\x82\xb9"},
    {"hr-HR", "hr", "hr", "EUR", "\xe2\x82\xac"},
    {"hu-HU", "hu", "hu", "HUF", "Ft"},
    {"id-ID", "id", "id", "IDR", "Rp"},
    {"it-CH", "it", "ch", "CHF", "CHF"},
    {"it-IT", "it", "it", "EUR", "\xe2\x82\xac"},
    {"ja-JP", "ja", "jp", "JPY", "\xef\xbf\xa5"},
    {"kk-KZ", "kk", "kz", "KZT", "\xe2\x82\xb8"},
    {"ko-KR", "ko", "kr", "KRW", "\xe2\x82\xa9"},
    {"ms-MY", "ms", "my", "MYR", "RM"},
    {"nb-NO", "nb", "no", "NOK", "kr"},
    {"nl-BE", "nl", "be", "EUR", "\xe2\x82\xac"},
    {"nl-NL", "nl", "nl", "EUR", "\xe2\x82\xac"},
    {"pl-PL", "pl", "pl", "PLN", "z\xc5\x82"},
    {"pt-BR", "pt", "br", "BRL", "R$"},
    {"pt-PT", "pt", "pt", "EUR", "\xe2\x82\xac"},
    {"ro-RO", "ro", "ro", "RON", "RON"},
    {"ru-KZ", "ru", "kz", "KZT", "\xe2\x82\xb8"},
    {"ru-RU", "ru", "ru", "RUB", "\xe2\x82\xbd"},
    {"sk-SK", "sk", "sk", "EUR", "\xe2\x82\xac"},
    {"sv-SE", "sv", "se", "SEK", "kr"},
    {"th-TH", "th", "th", "THB", "\xe0\xb8\xbf"},
    {"tr-TR", "tr", "tr", "TRY", "\xe2\x82\xba"},
    {"uk-UA", "uk", "ua", "UAH", "\xe2\x82\xb4"},
    {"vi-VN", "vi", "vn", "VND", "\xe2\x82\xab"},
    {"zh-CN", "zh", "cn", "CNY", "\xc2\xa5"},
    {"zh-HK", "zh", "hk", "HKD", "HK$"},
    {"zh-TW", "zh", "tw", "TWD", "$"},
}};

// Where a bare language's usual region is not the one named like it.
struct UsualRegion {
    // Both are lower case, as in the main table, because the comparisons are exact.
    std::string_view language;
    std::string_view region;
};
// Without these entries the later steps would choose by table order or by matching names: "ar"
// would give "ae", "en" would give "au" and "pt" would give "pt".
constexpr std::array<UsualRegion, 3> USUAL_REGIONS{{{"ar", "sa"}, {"en", "us"}, {"pt", "br"}}};

}  // namespace

// A view of the table itself, not a copy.
std::span<const CultureInfoData> CultureTable::SpecificCultures() { return CULTURES; }

// The comparison is case-sensitive, so "DE" finds nothing and callers lower-case first. A language
// and region pair occurs in one row at most, so row order does not matter here.
const CultureInfoData* CultureTable::Find(std::string_view language, std::string_view region) {
    for (const CultureInfoData& culture : CULTURES) {
        if (culture.language == language && culture.region == region) return &culture;
    }
    return nullptr;
}

// Goes from the most specific rule to the loosest. The look-up of a region named like the language
// must come before the plain scan: "es" would otherwise stop at es-AR and give "ar", and "de"
// would give "at".
std::string_view CultureTable::DefaultRegionOf(std::string_view language) {
    for (const UsualRegion& usual : USUAL_REGIONS) {
        if (usual.language == language) return usual.region;
    }
    // Otherwise the culture whose region is written like the language ("fr-FR", "de-DE"),
    // else the language's first culture ("sv-SE", "ja-JP").
    if (const CultureInfoData* same = Find(language, language)) return same->region;
    // Reached by languages such as "zh", whose first row, zh-CN, gives "cn". A new row placed
    // ahead of a language's present first one changes its default region.
    for (const CultureInfoData& culture : CULTURES) {
        if (culture.language == language) return culture.region;
    }
    // The empty view means the language has no row; DeviceLocale::Parse tests for it and uses its
    // own default region instead.
    return {};
}

}  // namespace tapcast::platform
