/*
 * Fixes which systems belong to the Main, privacy policy and restart groups, and in what order, as
 * plain tables of names. PlixOrderedSystemsContainer gives the three tables to the registry as the
 * names it accepts, then walks one table per group from top to bottom and creates a system for
 * each registered name. The text must equal the registered name exactly, since a misspelt entry
 * looks like one that nobody registered and is passed over without an error. The views point at
 * string literals, which live as long as the program. Checks at the end reject a repeated name
 * while compiling.
 */
#pragma once
// The member lists of the three systems groups. The Main list is the one order of the game:
// systems initialise in it once and run in it every frame, so a system sees what the systems
// above it added in the same frame. A reordering must keep every system's run-after
// declaration.

#include <array>
#include <cstddef>
#include <string_view>

namespace tapcast::root {

// The size is written out: one name too many fails to compile, but one too few leaves a default,
// empty view at the end, which passes the uniqueness check because there is just one.
// AddRegistered would then add the observers meant for after the table twice, at that entry and
// after its loop. So change 216 together with the list. The numbers on the right count from 1, so
// entry 130 is index 129, and the compiler does not check them. What entry 130 adds comes too late
// in that frame for entries 1 to 129, which have already run.
inline constexpr std::array<std::string_view, 216> kMainSystemsOrder = {
    "RewardsApplySystem",                       // 1
    "TriggerAndSystem",                         // 2
    "TriggerOrSystem",                          // 3
    "TriggerRealSecsSystem",                    // 4
    "GiftRewardSystem",                         // 5
    "AdsRewardedSystem",                        // 6
    "MoneyPassiveSystem",                       // 7
    "StuffsBulkSwitchSystem",                   // 8
    "SubsApplyStageRewardSystem",               // 9
    "SubsStageSystem",                          // 10
    "SuppliesBulkSwitchSystem",                 // 11
    "TasksCreateSystem",                        // 12
    "TasksRewardSystem",                        // 13
    "OfflineSystem",                            // 14
    "StuffsDelayedUpgradeSystem",               // 15
    "UiBotPanelStuffsTogglesTapSystem",         // 16
    "UiScreensSystem",                          // 17
    "AreaRewardSystem",                         // 18
    "UiAreaRewardScreenSystem",                 // 19
    "UiNoAdsInterScreenSystem",                 // 20
    "DonateShopGiftsSystem",                    // 21
    "UiDonateShopButtonSystem",                 // 22
    "NarrativeAutoPlaySystem",                  // 23
    "AdsIntersSystem",                          // 24
    "UiNoAdsInterIconSystem",                   // 25
    "TriggerAdWatchedCountSystem",              // 26
    "RandomOffersCreateSystem",                 // 27
    "UiAdMoneySystem",                          // 28
    "UiAdProgressiveGoldIconSystem",            // 29
    "UiAdGoldSystem",                           // 30
    "UiAdSupplySystem",                         // 31
    "DonateOfferPurchasedSystem",               // 32
    "FireboostGiftGenSystem",                   // 33
    "UiAdNoAdsInterIconSystem",                 // 34
    "GameStatsAdsSystem",                       // 35
    "SettingsSystem",                           // 36
    "UiSettingsScreenSystem",                   // 37
    "GameRestartBeginSystem",                   // 38
    "PromoOfferSystem",                         // 39
    "UiGameRestartOfferSystem",                 // 40
    "NotificationPermissionSystem",             // 41
    "RateSystem",                               // 42
    "AnalyticsGameVersionSystem",               // 43
    "AnalyticsApmSystem",                       // 44
    "AnalyticsBulkSwitchSystem",                // 45
    "AnalyticsExistStateSystem",                // 46
    "AnalyticsPromoSystem",                     // 47
    "AnalyticsSettingsSystem",                  // 48
    "AnalyticsSubsSystem",                      // 49
    "AnalyticsTimeSystem",                      // 50
    "AnalyticsNotificationsSystem",             // 51
    "AnalyticsSessionsSystem",                  // 52
    "QaAutoTestSpeedSystem",                    // 53
    "QaAutoTestTapSystem",                      // 54
    "QaAutoTestStuffsPurchaseSystem",           // 55
    "QaAutoTestSuppliesPurchaseSystem",         // 56
    "UpgradesPurchaseSystem",                   // 57
    "AnalyticsUpgradesSystem",                  // 58
    "SuppliesPurchaseSystem",                   // 59
    "SuppliesUseSystem",                        // 60
    "AnalyticsSuppliesSystem",                  // 61
    "SuppliesApplySystem",                      // 62
    "UiSuppliesIconsSystem",                    // 63
    "QaAutoTestTasksCompleteSystem",            // 64
    "QaAutoTestRelocationSystem",               // 65
    "QaAutoTestScreenHideSystem",               // 66
    "AdSkipTicketSystem",                       // 67
    "AreaRelocateSystem",                       // 68
    "WorldStuffsAddrSystem",                    // 69
    "DonateOfferAreaSystem",                    // 70
    "DonateOfferCreateRemoveSystem",            // 71
    "DonateOfferTriggerSystem",                 // 72
    "DonateOfferDelaySystem",                   // 73
    "UiDonateOfferMoneyIconSystem",             // 74
    "UiDonateOfferMoneyScreenSystem",           // 75
    "UiDonateOfferStarterPackIconSystem",       // 76
    "UiDonateOfferStarterPackScreenSystem",     // 77
    "UiDonateOfferWelcomeScreenSystem",         // 78
    "UiDonateOfferWelcomeIconSystem",           // 79
    "UiDonateOfferSpecialIconSystem",           // 80
    "UiDonateOfferSpecialScreenSystem",         // 81
    "UiDonateOfferTripleIconSystem",            // 82
    "UiDonateOfferTripleScreenSystem",          // 83
    "DonateOfferFirstShowSystem",               // 84
    "QaAutoTestDonatePurchaseSystem",           // 85
    "DonateSystem",                             // 86
    "TriggerDonatePurchasedSystem",             // 87
    "TriggerDonatedSumSystem",                  // 88
    "NoAdsFullSystem",                          // 89
    "UiNoAdsFullBannerSystem",                  // 90
    "UiNoAdsFullScreenSystem",                  // 91
    "NoAdsInterSystem",                         // 92
    "GameBackupSavesSystem",                    // 93
    "TriggerOfferShownSystem",                  // 94
    "DonateOfferTimeoutSystem",                 // 95
    "DonateOfferLastShowSystem",                // 96
    "UiDonateOfferLastChanceScreenSystem",      // 97
    "DonateOfferRemoveOnTimeoutSystem",         // 98
    "AnalyticsAreaSystem",                      // 99
    "RaceTriggerSystem",                        // 100
    "StreamerCompetitionTriggerSystem",         // 101
    "StreamerCompetitionSystem",                // 102
    "UiStreamerCompetitionIconSystem",          // 103
    "UiStreamerCompetitionScreenSystem",        // 104
    "QaAutoTestOfflineSystem",                  // 105
    "AnalyticsAdsSystem",                       // 106
    "UiGiftSystem",                             // 107
    "AdOffersRewardSystem",                     // 108
    "OfflineIncomeSystem",                      // 109
    "AdBoostsSystem",                           // 110
    "UiAdBoostsIconsSystem",                    // 111
    "TaskAdTapBoostSystem",                     // 112
    "TaskAdPassiveBoostSystem",                 // 113
    "QaAutoTestBoostsSystem",                   // 114
    "UiOfflineBoostScreenSystem",               // 115
    "UiOfflineIncomeScreenSystem",              // 116
    "AnalyticsOfflineScreenSystem",             // 117
    "AdNoAdsInterSystem",                       // 118
    "UiAdNoAdsInterScreenSystem",               // 119
    "AdProgressiveGoldSystem",                  // 120
    "UiAdProgressiveGoldScreenSystem",          // 121
    "AdMultiRvSystem",                          // 122
    "UiAdMultiRvButtonSystem",                  // 123
    "AdStuffApplySystem",                       // 124
    "StuffsPurchaseSystem",                     // 125
    "RaceSystem",                               // 126
    "UiRaceIconSystem",                         // 127
    "WorldStuffsSwitchSystem",                  // 128
    "GameStartupSwitchSystem",                  // 129
    "MoneyBubbleSystem",                        // 130
    "UiAdMultiRvScreenSystem",                  // 131
    "UiSuppliesScreenSystem",                   // 132
    "TaskSpendGoldSystem",                      // 133
    "TaskGetGoldSystem",                        // 134
    "UiBoostersShopSystem",                     // 135
    "AnalyticsScreensSystem",                   // 136
    "UiUpgradesSystem",                         // 137
    "AnalyticsBubbleSystem",                    // 138
    "UiMoneyBubbleSystem",                      // 139
    "TaskMoneyBubbleSystem",                    // 140
    "SubsGenSystem",                            // 141
    "UiSubsBarSystem",                          // 142
    "TapHoldInputSystem",                       // 143
    "TapHoldSystem",                            // 144
    "VibrationSystem",                          // 145
    "MoneyTapHoldSystem",                       // 146
    "NarrativeTriggerSystem",                   // 147
    "NarrativeStartSystem",                     // 148
    "NarrativeFramesSystem",                    // 149
    "NarrativeEndSystem",                       // 150
    "NarrativeSceneObjectsHideSystem",          // 151
    "NarrativeScreenShowLockSystem",            // 152
    "FireboostSystem",                          // 153
    "WorldPersonSystem",                        // 154
    "UiFireboostEffectSystem",                  // 155
    "UiFireboostIconSystem",                    // 156
    "ShortOffersSystem",                        // 157
    "QaAutoTestRewardsTakeSystem",              // 158
    "QaAutoTestAdOffersPickupSystem",           // 159
    "AdOffersAdjustRewardSystem",               // 160
    "UiFireboostScreenSystem",                  // 161
    "AnalyticsOnBoardSystem",                   // 162
    "AnalyticsNarrativeSystem",                 // 163
    "UiAreaButtonSystem",                       // 164
    "AreaProgressSystem",                       // 165
    "UiAreaScreenSystem",                       // 166
    "TaskGetMoneySystem",                       // 167
    "TaskSpendMoneySystem",                     // 168
    "StuffsPurchasingStateSystem",              // 169
    "UiStuffsIndicatorsBulkSystem",             // 170
    "UiStuffsIndicatorsSimpleSystem",           // 171
    "TutorialStuffsPurchaseButtonPulseSystem",  // 172
    "TutorialStuffsOpenButtonsAnimSystem",      // 173
    "UiBotPanelSystem",                         // 174
    "TriggerAreaProgressSystem",                // 175
    "TriggerAreaSecsSystem",                    // 176
    "UiTapHoldSystem",                          // 177
    "TaskTapsCountSystem",                      // 178
    "TaskHoldForSecsSystem",                    // 179
    "AnalyticsTapHoldSystem",                   // 180
    "UiMainPanelsSystem",                       // 181
    "PiggySystem",                              // 182
    "UiPiggyNotifSystem",                       // 183
    "AnalyticsDonatesSystem",                   // 184
    "UiDonateShopSystem",                       // 185
    "UiDonateShopExtendedSystem",               // 186
    "UiDonateShopExtendedAdSkipTicketSystem",   // 187
    "AudioSystem",                              // 188
    "IncomeSystem",                             // 189
    "UiTopPanelSystem",                         // 190
    "TriggerItemUpgradeSystem",                 // 191
    "AdStuffStartSystem",                       // 192
    "AdStuffTimeSystem",                        // 193
    "UiStuffsSystem",                           // 194
    "AnalyticsAdOffersSystem",                  // 195
    "TaskUpStuffOfTypeSystem",                  // 196
    "TaskUpStuffSystem",                        // 197
    "TaskUpIncomeTapSystem",                    // 198
    "TaskUpIncomePassiveSystem",                // 199
    "TaskUnlockStuffSystem",                    // 200
    "TasksProgressSystem",                      // 201
    "QAReportSystem",                           // 202
    "TimeSystem",                               // 203
    "RaceBotSystem",                            // 204
    "UiRaceScreenSystem",                       // 205
    "UiCollectRewardPanelSystem",               // 206
    "UiTasksScreenSystem",                      // 207
    "UiTasksPanelSystem",                       // 208
    "AnalyticsTasksSystem",                     // 209
    "TutorialStuffsBulkSwitchSystem",           // 210
    "UiTutorialStuffsBulkSwitchSystem",         // 211
    "TutorialHoldSystem",                       // 212
    "UiTutorialHoldHintSystem",                 // 213
    "AnalyticsStuffsSystem",                    // 214
    "UiSubsStageRewardScreenSystem",            // 215
    "UiAdSkipTicketNotifSystem",                // 216
};

// The privacy age gate expects to run first; nothing switches to this group yet.
inline constexpr std::array<std::string_view, 3> kPrivacyPolicySystems = {
    "PrivacyPolicySystem",
    "UiScreensSystem",
    "AudioSystem",
};

// The restart group gets its own UiScreensSystem object, apart from those of the other two groups,
// so member fields set in one are not seen in another; what they can share is the signal pools,
// which PlixContext connects to all three groups. This table and the privacy policy one are filled
// without observers: an observer placed before UiScreensSystem joins the Main group ahead of entry
// 17 and is absent here. GameRestartSystem stands first, so UiScreensSystem can see in the same
// frame what it added. The size 2 has to follow the list, as in the Main table.
inline constexpr std::array<std::string_view, 2> kRestartSystems = {
    "GameRestartSystem",
    "UiScreensSystem",
};

namespace detail {

// Tells whether the names within one table all differ. It is a template over N because the tables
// have different sizes (216, 3 and 2), and constexpr so that static_assert can run it in the
// compiler. Length and characters are compared, so names that differ only in case count as
// different. Without this rule a registered name pasted in twice would pass through AddRegistered
// twice: two objects of one type would run in each frame, and in the Main group the observers
// placed before that name would be added twice as well.
template <std::size_t N>
constexpr bool HasUniqueNames(const std::array<std::string_view, N>& names) {
    // Starting j at i + 1 visits each pair once and keeps a name from being compared with itself,
    // which would report a duplicate in any table that is not empty. For the 3 privacy policy
    // names the pairs are (0,1), (0,2) and (1,2); for the last i the inner loop does nothing. The
    // 216 Main names give 216 * 215 / 2 = 23220 comparisons. The work grows with the square of the
    // length, and compilers limit the steps of a constant evaluation, so keep that in mind if a
    // table grows many times longer.
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (names[i] == names[j]) return false;
    // Reached when no pair matched, which includes tables of no name or one name, where nothing is
    // compared. A true result says nothing about spelling, or about whether a system is registered
    // under each name.
    return true;
}

}  // namespace detail

// A group holds each system type once.
static_assert(detail::HasUniqueNames(kMainSystemsOrder));
// Each table is checked on its own. UiScreensSystem and AudioSystem stand in this one and also as
// entries 17 and 188 of the Main table, which is allowed because each group makes its own objects;
// joining the tables into one array for a single check would fail the build. The result is a bare
// bool, so a failed check points to the table but not to the repeated name.
static_assert(detail::HasUniqueNames(kPrivacyPolicySystems));
// With two names this is a single comparison. Nothing ties a table to its check: one for a new
// group needs its own line here, a place in the list in CreateRegistry so that its names are
// accepted, and in PlixContext both a fill and an entry in the injection loop, without which the
// pool fields of its systems would not be pointed at the pools.
static_assert(detail::HasUniqueNames(kRestartSystems));

}  // namespace tapcast::root
