/*
 * Checks three groups of shell helpers: sums and indexed access over arrays, the identity value
 * that names a screen class, and the yes/no questions asked of signal pools. The event test takes
 * one pool per signal type from a single signals context, adds entries, and asks whether some
 * entry carries a given id. It then ends the frame and asks again through the same pool
 * references.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"

namespace tapcast::shell {
namespace {

TEST(HelpersArraysTest, SumsAndNonZero) {
    EXPECT_EQ(ArraysHelper::GetSum(std::vector<float>{}), 0.0f);
    EXPECT_EQ(ArraysHelper::GetSum(std::vector<float>{1.5f, -0.5f, 2}), 3.0f);
    EXPECT_FALSE(ArraysHelper::IsAnyNonZero(std::vector<float>{}));
    // Despite the name, a negative element does not count: -1 in this list still gives false, so
    // the question is whether something is above zero.
    EXPECT_FALSE(ArraysHelper::IsAnyNonZero(std::vector<float>{0, -1, -0.0f}));
    // The smallest positive float is enough for true, so no tolerance is applied around zero.
    EXPECT_TRUE(ArraysHelper::IsAnyNonZero(std::vector<float>{0, std::numeric_limits<float>::denorm_min()}));
}

TEST(HelpersArraysTest, ByIndexOrLast) {
    const std::array<int, 3> items = {1, 2, 3};
    EXPECT_EQ(ArraysHelper::ByIndexOrLast(items, 0), 1);
    EXPECT_EQ(ArraysHelper::ByIndexOrLast(items, 2), 3);
    // An index past the end is clamped, so 7 in three items yields the last one, 3. Clamping works
    // on the high side only: -1 throws, and so does index 0 on an empty container, which has no
    // last element to fall back on.
    EXPECT_EQ(ArraysHelper::ByIndexOrLast(items, 7), 3);
    EXPECT_THROW(ArraysHelper::ByIndexOrLast(items, -1), std::out_of_range);
    const std::vector<int> empty;
    EXPECT_THROW(ArraysHelper::ByIndexOrLast(empty, 0), std::out_of_range);
}

struct UiAlphaScreen;  // incomplete on purpose: naming a screen needs no definition
struct UiBetaScreen {};

TEST(ScreenTypeTest, OneIdentityPerClass) {
    // Being constexpr, the identity must be computable at compile time and cannot depend on a
    // registration made while the program runs.
    constexpr ScreenType alpha = ScreenType::Of<UiAlphaScreen>();
    EXPECT_EQ(alpha, ScreenType::Of<UiAlphaScreen>());
    // A const qualifier does not make a second identity, so both spellings match the same screen.
    EXPECT_EQ(ScreenType::Of<const UiBetaScreen>(), ScreenType::Of<UiBetaScreen>());
    EXPECT_NE(alpha, ScreenType::Of<UiBetaScreen>());
    EXPECT_NE(alpha, ScreenType{});
    EXPECT_TRUE(ScreenType{}.IsNull());
    EXPECT_FALSE(alpha.IsNull());
    // The name carries no namespace, although the struct sits in an unnamed namespace inside
    // tapcast::shell.
    EXPECT_EQ(alpha.Name(), "UiAlphaScreen");
    EXPECT_EQ(ScreenType{}.Name(), "null");
    // Three insertions with alpha repeated leave two elements, which needs the hash and the
    // equality to agree.
    const std::unordered_set<ScreenType> set = {alpha, ScreenType::Of<UiBetaScreen>(), alpha};
    EXPECT_EQ(set.size(), 2u);
}

// Stand-ins of the higher layers' signals, with the fields the questions read.
enum class ETestSetting { Vibro, Music };
struct TestAdWatchedEvent : plix::IPlixSignal {
    EAdId Id{};
};
struct TestOfferIconCmd : plix::IPlixSignal {
    EOfferId OfferId{};
};
struct TestIconTappedEvent : plix::IPlixSignal {
    EIconId Id{};
};
struct TestSettingChangedEvent : plix::IPlixSignal {
    ETestSetting SettingType{};
};

TEST(HelpersEventsTest, QuestionsFindAnyLiveEntry) {
    plix::PlixSignalsContext signals;
    auto& watched = signals.Get<TestAdWatchedEvent>();
    auto& offers = signals.Get<TestOfferIconCmd>();
    auto& taps = signals.Get<TestIconTappedEvent>();
    auto& settings = signals.Get<TestSettingChangedEvent>();
    auto& shown = signals.Get<ScreenShownEvent>();
    auto& hidden = signals.Get<ScreenHiddenEvent>();

    const EAdId anAd = static_cast<EAdId>(1);
    const EAdId otherAd = static_cast<EAdId>(2);
    EXPECT_FALSE(EventExtensions::IsWatched(watched, anAd));
    watched.Add().Id = otherAd;
    // The match is the second entry, so looking at the first one alone would give the wrong
    // answer.
    watched.Add().Id = anAd;
    EXPECT_TRUE(EventExtensions::IsWatched(watched, anAd));

    // Zero is also what a new entry holds by default, yet it is a real id and must be found, not
    // taken as "no offer".
    offers.Add().OfferId = static_cast<EOfferId>(0);
    EXPECT_TRUE(EventExtensions::IsShow(offers, static_cast<EOfferId>(0)));
    EXPECT_FALSE(EventExtensions::IsShow(offers, static_cast<EOfferId>(1)));

    taps.Add().Id = EIconId::Fireboost;
    EXPECT_TRUE(EventExtensions::IsTapped(taps, EIconId::Fireboost));
    EXPECT_FALSE(EventExtensions::IsTapped(taps, EIconId::Gift));

    settings.Add().SettingType = ETestSetting::Music;
    EXPECT_TRUE(EventExtensions::IsSetting(settings, ETestSetting::Music));
    EXPECT_FALSE(EventExtensions::IsSetting(settings, ETestSetting::Vibro));

    // The two screens are crossed between the pools, so an answer read from the wrong pool fails
    // one of the four checks below.
    shown.Add().ScreenType = ScreenType::Of<UiBetaScreen>();
    hidden.Add().ScreenType = ScreenType::Of<UiAlphaScreen>();
    EXPECT_TRUE(EventExtensions::IsShown<UiBetaScreen>(shown));
    EXPECT_FALSE(EventExtensions::IsShown<UiAlphaScreen>(shown));
    EXPECT_TRUE(EventExtensions::IsHidden<UiAlphaScreen>(hidden));
    EXPECT_FALSE(EventExtensions::IsHidden<UiBetaScreen>(hidden));

    // An early answer closes its walk: the pool takes a delete-all afterwards.
    EXPECT_NO_THROW(watched.DellAll());

    // Entries last until the end of the frame. These two pools were never emptied by hand, so the
    // questions turn false through this call alone.
    signals.OnFrameEnd();
    EXPECT_FALSE(EventExtensions::IsShown<UiBetaScreen>(shown));
    EXPECT_FALSE(EventExtensions::IsTapped(taps, EIconId::Fireboost));
}

}  // namespace
}  // namespace tapcast::shell
