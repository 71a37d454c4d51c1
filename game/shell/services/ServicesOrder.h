#pragma once
// The one order of the game's services: the registry creates them in this order and then
// initialises them in it (a service pulled early by another's init runs at that moment).
// A feature registers its services under these names; a name nobody registered yet is
// skipped.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tapcast::shell {

inline constexpr std::array<std::string_view, 44> kServicesOrder = {
    "ScreensService",                // 1
    "TimeService",                   // 2
    "AnalyticsService",              // 3
    "MoneyService",                  // 4
    "SubsService",                   // 5
    "StuffsService",                 // 6
    "StuffsIncomeService",           // 7
    "StuffsCostService",             // 8
    "StuffsPurchasingStateService",  // 9
    "AdStuffService",                // 10
    "NarrativeService",              // 11
    "AreaService",                   // 12
    "FireboostService",              // 13
    "UpgradesService",               // 14
    "SuppliesService",               // 15
    "IncomeService",                 // 16
    "GoldService",                   // 17
    "TasksService",                  // 18
    "AdBoostsService",               // 19
    "RewardsService",                // 20
    "DonateOffersService",           // 21
    "DonateService",                 // 22
    "TriggersService",               // 23
    "AdsIntersService",              // 24
    "AdMultiRvService",              // 25
    "AdProgressiveService",          // 26
    "DonateShopGiftsService",        // 27
    "AdNoAdsInterService",           // 28
    "GameStatsService",              // 29
    "SettingsService",               // 30
    "GameRestartService",            // 31
    "MoneyBubbleService",            // 32
    "PrivacyPolicyService",          // 33
    "OfflineIncomeService",          // 34
    "NoAdsFullService",              // 35
    "NoAdsInterService",             // 36
    "NotificationService",           // 37
    "TutorialService",               // 38
    "TapHoldService",                // 39
    "RateService",                   // 40
    "AdSkipTicketService",           // 41
    "QAReportService",               // 42
    "RaceService",                   // 43
    "StreamerCompetitionService",    // 44
};

// Index (from 0) of a name in the order, or nothing when the name has no place.
constexpr std::optional<std::size_t> ServicePlace(std::string_view name) {
    for (std::size_t i = 0; i < kServicesOrder.size(); ++i)
        if (kServicesOrder[i] == name) return i;
    return std::nullopt;
}

}  // namespace tapcast::shell
