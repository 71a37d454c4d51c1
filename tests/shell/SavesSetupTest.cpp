/*
 * Follows saves from disk to a ready model: which file is loaded, whether the player counts as new
 * or as having lost saves, and how the stored AbMode is moved forward. The fixture supplies the
 * saver, the preferences and helpers that place files, while the chain tests call the SavesSetup
 * steps directly on models in memory. Order matters throughout: conversion to Ab17 comes first,
 * then the Ab17 to Ab18 patch, then the one to Ab18Main, since each step works on modes the one
 * before may have produced.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/saves/PlixSaveLoad.h"
#include "game/shell/saves/LegacyModelGame.h"
#include "game/shell/types/EAbMode.h"
#include "tests/shell/SavesSetupTestSupport.h"

namespace tapcast::shell::test {
namespace {

using plix::ELoadResult;
using plix::ELogType;

// The money amount is a marker: finding 12345 after a load proves that this root was read and not
// a newly made one.
ModelsContext PlayedRoot(EAbMode mode) {
    ModelsContext root;
    root.FixNulls();
    root.Game->AbMode = mode;
    root.Game->Money = 12345;
    return root;
}

TEST_F(SavesSetupTest, BuiltSaverHoldsBothPatchesInOrderAndLogsUnderSaves) {
    // The second patch has to follow the first: Ab17Trailer becomes Ab18SupTrailer in the first
    // and only then Ab18Main in the second. In the reverse order it would stop at Ab18SupTrailer.
    const auto& patches = saver->Patcher().Patches();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0].Name, "ab17-ab18");
    EXPECT_EQ(patches[1].Name, "ab18-ab18Main");

    ASSERT_TRUE(saver->SaveMain(PlayedRoot(EAbMode::Ab18Main)));
    EXPECT_EQ(Logged(ELogType::Info), std::vector<std::string>{"save main; success;"});

    // Overwrites the main save just written. No backup can take its place, so the load fails on
    // both and logs a single error.
    PutGarbage(SavesPath("save.kvd"));
    Load();
    const auto errors = Logged(ELogType::Error);
    // An assertion and not an expectation, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // reason after "fail: " open.
    EXPECT_EQ(errors[0].rfind("load; MainFailedBackupFailed; main; fail: ", 0), 0u) << errors[0];
}

TEST_F(SavesSetupTest, LoadResultDecidesNewGameAndLostSaves) {
    const ModelsContext played = PlayedRoot(EAbMode::Ab18Main);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        ELoadResult result;
        bool isNewGame;
        bool isSavesLost;
    };
    // The two flags are independent. A usable backup means lost saves but not a new game; a
    // preference saying a save was once written, with no file there, means both; without that
    // preference the same empty disk is a plain first start. A root that loads but has no Game is
    // a new game although the result is MainLoaded.
    const std::vector<Case> cases = {
        {"first start", [] {}, ELoadResult::NoSaves, true, false},
        {"main", [&] { PutFile(SavesPath("save.kvd"), played); }, ELoadResult::MainLoaded, false, false},
        {"backup after a broken main",
         [&] {
             PutFile(SavesPath("b_save.kvd"), played);
             PutGarbage(SavesPath("save.kvd"));  // written last: the newer of the two
         },
         ELoadResult::MainFailedBackupLoaded, false, true},
        {"nothing although a save was written", [&] { prefs.SetInt(plix::PlixSaveLoad::PP_SAVE_FILE_CREATED, 1); },
         ELoadResult::MainFailedBackupFailed, true, true},
        {"a saved root without a game", [&] { PutFile(SavesPath("save.kvd"), ModelsContext{}); },
         ELoadResult::MainLoaded, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left, since a file or preference carried over would change
        // the result of the next one.
        Wipe();
        c.arrange();

        const Loaded loaded = Load();
        EXPECT_EQ(loaded.result, c.result);
        EXPECT_EQ(loaded.isNewGame, c.isNewGame);
        EXPECT_EQ(loaded.isSavesLost, c.isSavesLost);
        // Never empty, always filled.
        ASSERT_NE(loaded.root, nullptr);
        EXPECT_TRUE(loaded.root->Game && loaded.root->Settings && loaded.root->Analytics);
        // A new game has a freshly made Game, so the marker amount is expected only where a played
        // root was loaded.
        if (!c.isNewGame) {
            EXPECT_EQ(loaded.root->Game->Money, 12345);
        }
    }
}

TEST_F(SavesSetupTest, CurrentSaveOfTheOfferModeLosesItsOffersAndLogsThePatch) {
    ModelsContext root = PlayedRoot(EAbMode::Ab17Offer);
    ModelDonateOffer offer;
    offer.OfferId = EOfferId::DonateSpecial;
    root.Game->DonateOffers = {offer, offer};
    PutFile(SavesPath("save.kvd"), root);
    // An older game beside a current save is never read.
    PutLegacy("GAME.kvd", LegacyModelGame{});

    const Loaded loaded = Load();
    EXPECT_EQ(loaded.result, ELoadResult::MainLoaded);
    EXPECT_FALSE(loaded.isSavesLost);
    // The optional itself has to be empty: an empty list would be a value, and would not say that
    // the offers were never filled.
    EXPECT_FALSE(loaded.root->Game->DonateOffers.has_value()) << "the first offer fill is due again";
    // Only the first patch alters this root: Ab17Offer becomes Ab18Support, which the second patch
    // leaves as it is.
    EXPECT_EQ(loaded.root->Game->AbMode, EAbMode::Ab18Support);
    EXPECT_EQ(loaded.root->Game->Money, 12345);
    EXPECT_TRUE(HasLogged(ELogType::Info, "patch; applied ab17-ab18; done; "));
    EXPECT_FALSE(HasLogged(ELogType::Info, "legacy save detected"));
}

// Each mode through the chain: ConvertToAb17 (converted saves only), then both patches.
TEST(SavesSetupChainTest, EveryModeThroughTheChain) {
    struct Case {
        EAbMode mode;
        EAbMode afterAb17;
        EAbMode afterAb18;
        bool ab18Changed;
        EAbMode afterMain;
        bool mainChanged;
    };
    using M = EAbMode;
    // Ab17Trailer shows the whole path: conversion leaves it, the first patch makes it
    // Ab18SupTrailer and the second Ab18Main, both reporting a change. Ab18Support is an end point
    // that the second patch does not touch, while Ab18Reg and Ab18IntersHard skip the first patch
    // and change in the second. The number 40 passes through all three steps unchanged.
    const std::vector<Case> cases = {
        {M::Ab16Support, M::Ab17Support, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab16Main, M::Ab17Support, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab16Rv, M::Ab17Support, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab16Reg, M::Ab17Reg, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab16IntersHard, M::Ab17IntersHard, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab17Support, M::Ab17Support, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab17Main, M::Ab17Main, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab17Offer, M::Ab17Offer, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab17Trailer, M::Ab17Trailer, M::Ab18SupTrailer, true, M::Ab18Main, true},
        {M::Ab17Audio, M::Ab17Audio, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab17Reg, M::Ab17Reg, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab17IntersHard, M::Ab17IntersHard, M::Ab18Support, true, M::Ab18Support, false},
        {M::Ab18Support, M::Ab18Support, M::Ab18Support, false, M::Ab18Support, false},
        {M::Ab18SupTrailer, M::Ab18SupTrailer, M::Ab18SupTrailer, false, M::Ab18Main, true},
        {M::Ab18Main, M::Ab18Main, M::Ab18Main, false, M::Ab18Main, false},
        {M::Ab18Reg, M::Ab18Reg, M::Ab18Reg, false, M::Ab18Main, true},
        {M::Ab18IntersHard, M::Ab18IntersHard, M::Ab18IntersHard, false, M::Ab18Main, true},
        {static_cast<M>(40), static_cast<M>(40), static_cast<M>(40), false, static_cast<M>(40), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(plix::EnumToString(c.mode));
        ModelsContext root = PlayedRoot(c.mode);
        // The steps run on the same root, so each expectation depends on the one before it. A
        // patch returns true exactly in the rows where it changes the mode.
        SavesSetup::ConvertToAb17(root);
        EXPECT_EQ(root.Game->AbMode, c.afterAb17);
        EXPECT_EQ(SavesSetup::PatchAb17ToAb18(root), c.ab18Changed);
        EXPECT_EQ(root.Game->AbMode, c.afterAb18);
        EXPECT_EQ(SavesSetup::PatchAb18ToAb18Main(root), c.mainChanged);
        EXPECT_EQ(root.Game->AbMode, c.afterMain);
    }
}

TEST(SavesSetupChainTest, PatchesLeaveOtherModelsAlone) {
    // Patches receive the base save type, so they have to check for ModelsContext themselves and
    // report no change for any other model.
    struct OtherModel : plix::IPlixSaveModel {};
    OtherModel other;
    EXPECT_FALSE(SavesSetup::PatchAb17ToAb18(other));
    EXPECT_FALSE(SavesSetup::PatchAb18ToAb18Main(other));

    // A default-built context has no Game. The patches report no change, and the conversion must
    // not create a Game, because a root without one is what marks a new game on load.
    ModelsContext noGame;
    EXPECT_FALSE(SavesSetup::PatchAb17ToAb18(noGame));
    EXPECT_FALSE(SavesSetup::PatchAb18ToAb18Main(noGame));
    SavesSetup::ConvertToAb17(noGame);
    EXPECT_FALSE(noGame.Game);
}

}  // namespace
}  // namespace tapcast::shell::test
