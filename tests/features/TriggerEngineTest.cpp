// The trigger engine shared by every kind, over a kind whose progress the test writes: the
// frame a rule is created in and the frame after, the comparison table, the move threshold,
// removal during evaluation, manual-only rules, and the commands it refuses or drops.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/triggers/Configs/TriggerCompareHelper.h"
#include "features/triggers/Systems/TriggerBaseSystem.h"
#include "features/triggers/Systems/TriggerSourceSystems.h"
#include "game/shell/models/ModelGame.h"
#include "tests/features/TriggersWorld.h"

namespace tapcast::features::test {
namespace {

using plix::ELogType;

// A kind whose records take the value the test set for their token (RealSecs stands in as
// its configuration: the target is Secs).
class ScriptedKindSystem final : public TriggerBaseSystem<TriggerRealSecs> {
public:
    // Progress by token. A token without an entry is left alone, so its record keeps the progress
    // it already has.
    std::map<std::int32_t, double> values;

protected:
    void InitImpl(shell::IContextForSystems&) override {}
    void OnAfterCreated(Data& data, bool isLoaded) override {
        // Only a new record takes its target from the rule; a loaded one keeps the target it was
        // saved with.
        if (!isLoaded) data.TargetProgress = data.Trigger->Secs;
    }
    void RunImpl() override {
        // Writes progress and nothing else. Comparing it, raising events and removing done records
        // is left to the shared base, which is what these tests examine.
        for (Data& data : Datas)
            if (const auto it = values.find(data.Token); it != values.end()) data.CurrProgress = it->second;
    }
};

class TriggerEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto system = std::make_unique<ScriptedKindSystem>();
        // Taken before ownership moves to the world, so tests can script values and inspect
        // records. The system has to be placed before the world starts.
        kind = system.get();
        world.Place(std::move(system));
        world.Start();
    }

    // Leaves the comparison at its default, >=, so a rule is met once its progress reaches secs.
    static TriggerRealSecs Target(float secs) {
        TriggerRealSecs t;
        t.Secs = secs;
        return t;
    }

    TriggersWorld world;
    ScriptedKindSystem* kind = nullptr;
};

TEST_F(TriggerEngineTest, ARuleAlreadyMetIsDoneInItsCreationFrameAndReadersSeeItsEventsInTheNext) {
    TriggerRealSecs met = Target(0);  // progress 0 >= target 0
    const TriggersFrame& first = world.Frame(TriggersWorld::Create(5, met));
    EXPECT_TRUE(first.done.empty()) << "events are added for the next frame";
    EXPECT_EQ(kind->Datas.Count(), 0) << "the done record left in its creation frame";
    // Log lines appear at once while events wait a frame, so creation, first evaluation and
    // completion can all be read from this one run.
    EXPECT_EQ(first.Lines(ELogType::Verbose),
              (std::vector<std::string>{"(5, (RealSecs >= 0.00), test, ShopGoldA) created",
                                        "(5, (RealSecs >= 0.00), test, ShopGoldA) succeed changed, ->True",
                                        "(5, (RealSecs >= 0.00), test, ShopGoldA) done, succeed = True"}));

    const TriggersFrame& next = world.Frame();
    ASSERT_EQ(next.progress.size(), 1u);
    EXPECT_EQ(next.progress[0].Token, 5);
    EXPECT_EQ(next.progress[0].CurrProgress, 0);
    EXPECT_EQ(next.progress[0].TargetProgress, 0);
    ASSERT_EQ(next.succeed.size(), 1u);
    EXPECT_TRUE(next.succeed[0].IsSucceed);
    // The first evaluation has no earlier result, and an empty value keeps that apart from an
    // earlier false.
    EXPECT_FALSE(next.succeed[0].PrevSucceed.has_value());
    ASSERT_EQ(next.done.size(), 1u);
    EXPECT_EQ(next.done[0].Token, 5);
    EXPECT_TRUE(next.done[0].IsSucceed);

    EXPECT_TRUE(world.Frame().done.empty()) << "one-frame events";
}

TEST(TriggerCompareTest, ComparisonsShortTextsAndDebugTexts) {
    struct Case {
        ECompareType type;
        double a, b;
        bool expected;
    };
    // Values closer than about 0.0001 count as equal. 0.99991 is only 0.00009 short of 1, so >=
    // holds; 0.50009 against 0.5 makes == and <= true and != false. The strict comparisons are
    // false for equal values.
    const Case cases[] = {
        {ECompareType::GreaterOrEqual, 0.99991, 1, true},
        {ECompareType::GreaterOrEqual, 0.9999, 1, false},  // 1 - 0.9999 is above the tolerance
        {ECompareType::Equal, 0.5001, 0.5, false},
        {ECompareType::Equal, 0.50009, 0.5, true},
        {ECompareType::NotEqual, 0.5001, 0.5, true},
        {ECompareType::NotEqual, 0.50009, 0.5, false},
        {ECompareType::Less, 0.49, 0.5, true},
        {ECompareType::Less, 0.5, 0.5, false},
        {ECompareType::LessOrEqual, 0.50009, 0.5, true},
        {ECompareType::LessOrEqual, 0.6, 0.5, false},
        {ECompareType::Greater, 0.5, 0.5, false},
        {ECompareType::Greater, 0.51, 0.5, true},
        {ECompareType::GreaterOrEqual, 3, 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TriggerCompareHelper::IsTrue(c.type, c.a, c.b), c.expected)
            << plix::EnumToString(c.type) << " " << c.a << " against " << c.b;

    const std::pair<ECompareType, std::string_view> texts[] = {
        {ECompareType::Equal, "=="},      {ECompareType::NotEqual, "!="}, {ECompareType::Less, "<"},
        {ECompareType::LessOrEqual, "<="}, {ECompareType::Greater, ">"},  {ECompareType::GreaterOrEqual, ">="},
    };
    for (const auto& [type, text] : texts) EXPECT_EQ(TriggersEnumsExtensions::ToShortStr(type), text);
    // 6 lies outside the six comparisons in the table above. Both functions must throw for it
    // rather than fall back to some default.
    const auto outside = static_cast<ECompareType>(6);
    EXPECT_THROW(TriggersEnumsExtensions::ToShortStr(outside), std::out_of_range);
    EXPECT_THROW(TriggerCompareHelper::IsTrue(outside, 1, 1), std::out_of_range);

    TriggerAreaProgress half;
    half.Progress = 0.5f;
    EXPECT_EQ(half.DebugStr(), "(AreaProgress >= 0.500)");
    EXPECT_EQ(TriggerAnd().DebugStr(), "(And >= )");
    TriggerItemUpgrade item;
    item.CompareType = ECompareType::Less;
    EXPECT_EQ(item.DebugStr(), "(ItemUpgrade < )");
    TriggerDonatedSum sum;
    // The float nearest to 4.99 is not exactly 4.99; printing two decimals rounds it back to the
    // expected text.
    sum.UsdSum = 4.99f;
    EXPECT_EQ(sum.DebugStr(), "(DonatedSum >= 4.99)");
    TriggerOfferShown offer;
    offer.Id = shell::EOfferId::DonateWelcome;
    EXPECT_EQ(offer.DebugStr(), "(OfferShown >= DonateWelcome)");
    TriggerAdWatchedCount ads;
    ads.Count = 3;
    EXPECT_EQ(ads.DebugStr(), "(AdsWatchedCount >= 3)");
    // A copy shares the nested list of the original.
    TriggerAnd both(std::vector<std::shared_ptr<TriggerBase>>{std::make_shared<TriggerAreaProgress>(half)});
    const std::unique_ptr<TriggerBase> copy = both.Clone();
    // Compares the addresses of a field, not its values: equal addresses prove that both lists
    // point at the same nested rule.
    EXPECT_EQ(&dynamic_cast<TriggerAnd&>(*copy).Nesteds()[0]->CompareType, &both.Nesteds()[0]->CompareType);
}

TEST_F(TriggerEngineTest, ATinyRiseIsComparedAgainOnlyOnceItPassesTheThreshold) {
    TriggerRealSecs one = Target(1);
    // Set before the create command, so the run that creates the rule already sees 0.5 and
    // evaluates it.
    kind->values[1] = 0.5;
    world.Frame(TriggersWorld::Create(1, one));
    EXPECT_EQ(world.Frame().progress.size(), 1u) << "the first evaluation";
    std::vector<int> seenAtStep;
    for (int step = 1; step <= 4; ++step) {
        // The move is measured from the last evaluated value, so small rises add up: 0.000004 and
        // 0.000008 are ignored, 0.000012 is evaluated. That resets the base, and step 4 is again
        // only 0.000004 away.
        kind->values[1] += 0.000004;
        // This frame evaluates the new value and the next one shows the event. The value does not
        // change in between, so the second frame adds nothing of its own.
        world.Frame();
        if (world.Frame().Progress(1)) seenAtStep.push_back(step);  // events show a frame later
    }
    EXPECT_EQ(seenAtStep, (std::vector<int>{3})) << "0.000012 from the last evaluated value";
}

TEST_F(TriggerEngineTest, RemovingTheFirstOfThreeEvaluatesTheMovedRecordInTheSamePass) {
    TriggerRealSecs one = Target(1);
    world.Frame([&](plix::PlixSignalsContext& s) {
        for (std::int32_t token : {1, 2, 3}) TriggersWorld::Create(token, one)(s);
    });
    ASSERT_EQ(kind->Datas.Count(), 3);
    // The records must start in creation order, or the removal below would not begin with the
    // first of the three.
    ASSERT_EQ(kind->Datas[0].Token, 1);
    // Tokens 1 and 3 reach their target and token 2 stays at 0. Removing index 0 turns [1, 2, 3]
    // into [3, 2]; the pass has to look at index 0 again, finds token 3 done as well and leaves
    // [2].
    kind->values = {{1, 1.0}, {3, 1.0}};
    world.Frame();
    EXPECT_EQ(kind->Datas.Count(), 1);
    EXPECT_EQ(kind->Datas[0].Token, 2);
    const TriggersFrame& next = world.Frame();
    EXPECT_TRUE(next.IsDone(1));
    EXPECT_TRUE(next.IsDone(3)) << "moved into index 0 and evaluated in the same pass";
    EXPECT_FALSE(next.IsDone(2));
}

TEST_F(TriggerEngineTest, AManualOnlyRuleRaisesOneDoneEventAndStaysSilentUntilItsRemove) {
    TriggerRealSecs one = Target(1);
    // The last flag makes the rule manual-only: being done does not remove its record.
    world.Frame(TriggersWorld::Create(7, one, false, true));
    kind->values[7] = 1;
    // Progress 1 meets the target of 1 in this run, so its events show up in the first pass of the
    // loop below.
    world.Frame();
    int doneEvents = 0;
    int otherEvents = 0;
    for (int i = 0; i < 5; ++i) {
        // Rises from 2 to 6, far beyond the move threshold, so silence here comes from the rule
        // being done and not from progress standing still.
        kind->values[7] = 2 + i;  // its kind still writes progress
        const TriggersFrame& f = world.Frame();
        doneEvents += static_cast<int>(f.done.size());
        // The first pass still carries the progress and succeed events of the run that completed
        // the rule, so counting starts with the second.
        if (i > 0) otherEvents += static_cast<int>(f.progress.size() + f.succeed.size());
    }
    EXPECT_EQ(doneEvents, 1);
    EXPECT_EQ(otherEvents, 0);
    EXPECT_EQ(kind->Datas.Count(), 1) << "a done manual-only rule stays";
    const TriggersFrame& removed = world.Frame(TriggersWorld::Remove(7));
    EXPECT_EQ(kind->Datas.Count(), 0);
    EXPECT_EQ(removed.Lines(ELogType::Verbose), (std::vector<std::string>{"(7, (RealSecs >= 1.00), test, ShopGoldA) manually removed"}));
    // The command was consumed by the removal and does not linger for later frames.
    EXPECT_EQ(world.Signals().Get<TriggerRemoveCmd>().Count(), 0);
}

TEST_F(TriggerEngineTest, CreateAndRemoveInOneRunRaiseNoEventAndLeaveNoSavedEntry) {
    // A target of 0 is met at once, so an evaluation before the removal would have logged a
    // success. The two expected lines show that the remove is taken first.
    TriggerRealSecs met = Target(0);
    const TriggersFrame& frame = world.Frame([&](plix::PlixSignalsContext& s) {
        // The third argument asks for a saved entry, which gives the removal something to delete
        // from the game model.
        TriggersWorld::Create(9, met, true)(s);
        TriggersWorld::Remove(9)(s);
    });
    EXPECT_EQ(frame.Lines(ELogType::Verbose), (std::vector<std::string>{"(9, (RealSecs >= 0.00), test, ShopGoldA) created",
                                                                        "(9, (RealSecs >= 0.00), test, ShopGoldA) manually removed"}));
    EXPECT_FALSE(world.Game().TriggerByToken.contains(9)) << "stored at creation and deleted with the record";
    const TriggersFrame& next = world.Frame();
    // Events show a frame late, so their absence can only be confirmed here.
    EXPECT_TRUE(next.progress.empty() && next.succeed.empty() && next.done.empty());
}

TEST_F(TriggerEngineTest, CommandsNoKindCanEverTakeAreDroppedWithTheirLine) {
    // A remove for a token no kind holds (a rule done the frame before) goes with a verbose line.
    const TriggersFrame& stray = world.Frame(TriggersWorld::Remove(40));
    // An empty list means the command was taken out, not merely passed over.
    EXPECT_EQ(world.Signals().Get<TriggerRemoveCmd>().Count(), 0);
    EXPECT_EQ(stray.Lines(ELogType::Verbose),
              (std::vector<std::string>{"remove command of token 40: no trigger has it, dropped"}));

    // A create without a trigger (a client config missing its asset) goes with an error line.
    const TriggersFrame& empty = world.Frame([](plix::PlixSignalsContext& s) {
        // Trigger is deliberately left unset. The debug text is the only hint to where the command
        // came from, so it has to appear in the error line.
        TriggerCreateCmd& cmd = s.Get<TriggerCreateCmd>().Add();
        cmd.Token = 41;
        cmd.DebugInfo = "race trigger - token 41";
    });
    EXPECT_EQ(world.Signals().Get<TriggerCreateCmd>().Count(), 0);
    EXPECT_EQ(empty.Lines(ELogType::Error),
              (std::vector<std::string>{"create command of token 41 (race trigger - token 41) has no trigger, dropped"}));

    // A rule built in code with a comparison outside the table makes no record.
    TriggerRealSecs odd = Target(1);
    // A comparison with no text of its own, which is why the expected line prints the number 9.
    odd.CompareType = static_cast<ECompareType>(9);
    const TriggersFrame& outside = world.Frame(TriggersWorld::Create(42, odd));
    EXPECT_EQ(kind->Datas.Count(), 0);
    EXPECT_EQ(world.Signals().Get<TriggerCreateCmd>().Count(), 0);
    EXPECT_EQ(outside.Lines(ELogType::Error),
              (std::vector<std::string>{"create command of token 42 (test): comparison 9 is not an ECompareType, dropped"}));
    // Confirms that no late event follows from any of the dropped commands.
    EXPECT_TRUE(world.Frame().done.empty());
}

// A remove waiting for a rule of a kind that runs later stays, and takes it in its creation
// frame.
TEST(TriggerEngineOrderTest, ARemoveWaitsForACreateOfALaterKind) {
    TriggersWorld world;
    auto early = std::make_unique<ScriptedKindSystem>();
    ScriptedKindSystem& first = *early;
    world.Place(std::move(early));
    // Placed second, so the first kind meets the remove before the rule exists. If it dropped the
    // command as a stray, rule 3 would be created afterwards and live on.
    world.Place(std::make_unique<TriggerItemUpgradeSystem>());
    world.Start();
    TriggerItemUpgrade item;
    item.ItemUnlockLevel = 3;
    world.Frame([&](plix::PlixSignalsContext& s) {
        // The remove is added ahead of the create, so the result does not depend on the order in
        // which the two commands were given.
        TriggersWorld::Remove(3)(s);
        TriggersWorld::Create(3, item)(s);
    });
    EXPECT_EQ(first.Datas.Count(), 0);
    EXPECT_EQ(world.System<TriggerItemUpgradeSystem>().Datas.Count(), 0) << "created and removed in one run";
    EXPECT_EQ(world.Signals().Get<TriggerRemoveCmd>().Count(), 0);
    // The token must also be gone from the service's view, not just from the system's records.
    EXPECT_FALSE(world.Triggers().IsLive(3));
}

TEST(ActiveTriggersDatasCollectionTest, GrowsByDoublingAndFillsAHoleWithTheLastRecord) {
    ActiveTriggersDatasCollection<TriggerRealSecs> datas;
    EXPECT_EQ(datas.Capacity(), 1);
    std::vector<int> capacities;
    for (int token = 0; token < 5; ++token) {
        datas.Add().Token = token;
        capacities.push_back(datas.Capacity());
    }
    // Room grows only when it is full: the second add goes from 1 to 2, the third from 2 to 4, the
    // fourth fits, and the fifth goes from 4 to 8.
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
    // The argument is an index, not a token. The last record fills the hole, so [0, 1, 2, 3, 4]
    // becomes [0, 4, 2, 3] and order is not kept.
    datas.Remove(1);
    std::vector<int> tokens;
    for (const auto& d : datas) tokens.push_back(d.Token);
    EXPECT_EQ(tokens, (std::vector<int>{0, 4, 2, 3}));
    // Index 3 is now the last record, so nothing moves and [0, 4, 2] remains. Removing index 0
    // three times then gives [2, 4], [4] and an empty collection, which covers removing the only
    // record.
    datas.Remove(3);
    datas.Remove(0);
    datas.Remove(0);
    datas.Remove(0);
    EXPECT_EQ(datas.Count(), 0);
}

}  // namespace
}  // namespace tapcast::features::test
