/*
 * Tests the service that tracks which screen is shown and whether requests to show screens are
 * ignored. An ignore call hands out a token, and ignoring lasts while at least one token is out,
 * except for screens in a shared exclusion set. Each test builds its own service, so tokens start
 * from 0 again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/shell/screens/ScreenType.h"
#include "game/shell/screens/ScreensService.h"

namespace tapcast::shell {
namespace {

// Declared without a definition: the types serve only as tags for ScreenType::Of.
struct UiNarrativeScreen;
struct UiOfferScreen;

const ScreenType kNarrative = ScreenType::Of<UiNarrativeScreen>();
const ScreenType kOffer = ScreenType::Of<UiOfferScreen>();

TEST(ScreensServiceTest, StartsWithNothingShownOrIgnored) {
    ScreensService service;
    EXPECT_TRUE(service.ShownScreenType().IsNull());
    EXPECT_FALSE(service.IsAnyScreenShown());
    EXPECT_FALSE(service.IsScreenShowIgnoring(kOffer));
    service.AddScreenExclusion(kOffer);  // an exclusion alone ignores nothing
    // kNarrative is not in the exclusion set, yet with no token out it is not ignored either.
    EXPECT_FALSE(service.IsScreenShowIgnoring(kNarrative));
}

TEST(ScreensServiceTest, TokensCountUpAndIgnoringLastsUntilTheLastIsBack) {
    ScreensService service;
    const int first = service.IgnoreScreenShowCmds();
    const int second = service.IgnoreScreenShowCmds();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(service.IsScreenShowIgnoring(kOffer));

    service.UnIgnoreScreenShowCmds(first);
    EXPECT_TRUE(service.IsScreenShowIgnoring(kOffer));
    service.UnIgnoreScreenShowCmds(second);
    EXPECT_FALSE(service.IsScreenShowIgnoring(kOffer));

    EXPECT_EQ(service.IgnoreScreenShowCmds(), 2);  // handed-back tokens are never reused
}

TEST(ScreensServiceTest, HandingBackATokenNotOutThrowsAndChangesNothing) {
    ScreensService service;
    const int token = service.IgnoreScreenShowCmds();
    // Token 0 is the one out, so the values tried are 1, which has not been handed out yet, and
    // the negative -1.
    for (int bad : {token + 1, -1}) {
        try {
            service.UnIgnoreScreenShowCmds(bad);
            FAIL() << "no exception for " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "token " + std::to_string(bad) + " is not active");
        }
        EXPECT_TRUE(service.IsScreenShowIgnoring(kOffer));
    }
    service.UnIgnoreScreenShowCmds(token);
    // A token can be handed back once; the second return fails like an unknown token and ignoring
    // stays off.
    EXPECT_THROW(service.UnIgnoreScreenShowCmds(token), std::invalid_argument);
    EXPECT_FALSE(service.IsScreenShowIgnoring(kOffer));
}

TEST(ScreensServiceTest, ExclusionsAreOneSetForAllTokens) {
    ScreensService service;
    const int startup = service.IgnoreScreenShowCmds();
    service.AddScreenExclusion(kNarrative);
    service.AddScreenExclusion(kNarrative);
    // Taking a second token leaves the exclusion made before it in force.
    const int narrative = service.IgnoreScreenShowCmds();
    EXPECT_FALSE(service.IsScreenShowIgnoring(kNarrative));
    EXPECT_TRUE(service.IsScreenShowIgnoring(kOffer));

    service.UnIgnoreScreenShowCmds(narrative);
    EXPECT_FALSE(service.IsScreenShowIgnoring(kNarrative));  // still excluded under the other token

    service.RemoveScreenExclusion(kNarrative);  // added twice, one entry
    service.RemoveScreenExclusion(kOffer);      // absent: nothing
    EXPECT_TRUE(service.IsScreenShowIgnoring(kNarrative));
    // With the last token back, a screen outside the exclusion set is no longer ignored either.
    service.UnIgnoreScreenShowCmds(startup);
    EXPECT_FALSE(service.IsScreenShowIgnoring(kNarrative));
}

}  // namespace
}  // namespace tapcast::shell
