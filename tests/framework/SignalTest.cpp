/*
 * Drives signal pools through a context and compares what they hold with expected lists of Ids. A
 * test typically gets its pools from a PlixSignalsContext, fills them with AddIds and reads them
 * back with Ids, which opens a loop of its own and so counts as a nested loop when called inside
 * another. While a loop over a pool is open, adds and deletes are held back and the live list
 * changes when the outermost loop closes. Next-frame entries wait in a separate pending state
 * until OnFrameEnd. The marker bases on the signal structs decide whether entries outlive a frame
 * and whether deletes keep the order.
 */
#include "framework/signals/PlixSignal.h"
#include "framework/signals/PlixSignalsContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/framework/SignalTestSupport.h"

namespace {

using plixtest::ExpectLogicError;
using plixtest::Ids;

// Carries no extra marker, so its entries are dropped at the frame end. Payload is a second field
// that shows whether a write reached the right entry.
struct OneFrameCmd : plix::IPlixSignal {
    int Id;
    int Payload;
};
// Entries stay until deleted, and a delete moves the last live entry into the gap.
struct KeptCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    int Id;
};
// Like KeptCmd, but a delete closes the gap, so the remaining entries keep their relative order.
struct OrderedCmd : plix::IPlixSignal, plix::IPlixNotOneFrame, plix::IPlixKeepOrder {
    int Id;
};
struct OrderedOneFrameCmd : plix::IPlixSignal, plix::IPlixKeepOrder {
    int Id;
};
// The string member makes clearing a reused slot visible for more than plain numbers.
struct TextEvent : plix::IPlixSignal {
    int Id;
    std::string Text;
};

// Goes through Add, so the Ids are live at once and in list order when no loop over the pool is
// open. Called inside such a loop, the entries would wait for it to close.
template <class T>
void AddIds(plix::PlixSignal<T>& pool, std::initializer_list<int> ids) {
    for (int id : ids) pool.Add().Id = id;
}

// ---- the context --------------------------------------------------------------------

TEST(SignalsContext, OnePoolPerTypeWithItsLifeFromTheMarkers) {
    plix::PlixSignalsContext signals;
    auto& oneFrame = signals.Get<OneFrameCmd>();
    EXPECT_EQ(&oneFrame, &signals.Get<OneFrameCmd>());
    // The two pools have unrelated types, so their addresses are compared as void pointers.
    EXPECT_NE(static_cast<void*>(&oneFrame), static_cast<void*>(&signals.Get<KeptCmd>()));
    // The second Get for OneFrameCmd found the existing pool, so two types give two pools. The Get
    // calls further down create more.
    EXPECT_EQ(signals.PoolsCount(), 2);

    EXPECT_TRUE(oneFrame.IsOneFrame());
    EXPECT_FALSE(oneFrame.IsKeepOrder());
    EXPECT_FALSE(signals.Get<KeptCmd>().IsOneFrame());
    EXPECT_FALSE(signals.Get<OrderedCmd>().IsOneFrame());
    EXPECT_TRUE(signals.Get<OrderedCmd>().IsKeepOrder());
    EXPECT_TRUE(signals.Get<OrderedOneFrameCmd>().IsOneFrame());
    EXPECT_TRUE(signals.Get<OrderedOneFrameCmd>().IsKeepOrder());
}

TEST(SignalsContext, FrameEndAndClearAllReachEveryPool) {
    plix::PlixSignalsContext signals;
    auto& oneFrame = signals.Get<OneFrameCmd>();
    auto& kept = signals.Get<KeptCmd>();
    oneFrame.Add().Id = 1;
    kept.Add().Id = 2;
    kept.AddNextFrame().Id = 3;

    // Drops 1 from the one-frame pool, while the kept pool holds on to 2 and gains the pending 3
    // behind it.
    signals.OnFrameEnd();
    EXPECT_TRUE(oneFrame.IsEmpty());
    EXPECT_EQ(Ids(kept), (std::vector<int>{2, 3}));

    kept.AddNextFrame().Id = 4;
    oneFrame.AddNextFrame().Id = 5;
    // Empties the live lists and also discards the pending 4 and 5, which the next frame end would
    // otherwise make live.
    signals.ClearAll();
    EXPECT_TRUE(kept.IsEmpty());
    signals.OnFrameEnd();  // pending entries were dropped too
    EXPECT_TRUE(kept.IsEmpty());
    EXPECT_TRUE(oneFrame.IsEmpty());
}

TEST(SignalsContext, CapacitiesBelowOneAreRefused) {
    plix::PlixSignalsConfig noSlots;
    noSlots.PoolBaseCapacity = 0;
    EXPECT_THROW(plix::PlixSignalsContext{noSlots}, std::logic_error);
    plix::PlixSignalsConfig noOps;
    noOps.DelayedOpsBaseCapacity = 0;
    // Builds a pool directly, without a context, to show that the pool's own constructor refuses
    // the zero capacity.
    EXPECT_THROW((plix::PlixSignal<OneFrameCmd>(noOps, true, false)), std::logic_error);
}

// ---- adding and reading ---------------------------------------------------------------

TEST(Signal, EmptyPool) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<OneFrameCmd>();
    int visits = 0;
    // The extra 1 makes even a visit to a cleared entry, whose Id is 0, change the sum.
    for (auto& cmd : pool) visits += cmd.Id + 1;
    EXPECT_EQ(visits, 0);
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.Count(), 0);
    ExpectLogicError([&] { pool.GetAny(); }, "Signal is empty!");
    // Returns true because there was nothing to delete; with live entries it returns false and
    // removes them.
    EXPECT_TRUE(pool.CheckIsEmptyAndDelAll());
}

TEST(Signal, AddOutsideALoopIsLiveAtOnceAndCleared) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<OneFrameCmd>();
    auto& first = pool.Add();
    // The struct gives Id no initial value, so the 0 comes from the pool clearing the entry it
    // hands out.
    EXPECT_EQ(first.Id, 0);
    first.Id = 7;
    first.Payload = 70;
    pool.Add().Id = 8;
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_FALSE(pool.IsEmpty());
    // With 7 and 8 live, GetAny gives the first entry, the one holding Payload 70.
    EXPECT_EQ(pool.GetAny().Payload, 70);
    EXPECT_EQ(Ids(pool), (std::vector<int>{7, 8}));
}

TEST(Signal, AddDuringALoopJoinsWhenTheLoopCloses) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<OneFrameCmd>();  // one slot: every add in the loop grows it
    AddIds(pool, {1, 2});

    std::vector<int> visited;
    for (auto& cmd : pool) {
        visited.push_back(cmd.Id);
        auto& added = pool.Add();
        added.Id = cmd.Id * 10;
        // The loop's current entry survives the growth the add caused.
        cmd.Payload = cmd.Id + 100;
        EXPECT_EQ(added.Id, cmd.Id * 10);
        // The entry just added can be written through its reference but is not counted while the
        // loop is open.
        EXPECT_EQ(pool.Count(), 2);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
    // Deferred adds join in the order they were made: 10 from the visit to 1, then 20 from the
    // visit to 2.
    EXPECT_EQ(Ids(pool), (std::vector<int>{1, 2, 10, 20}));
    // 101 is 1 + 100, written through the loop variable after the add, so the write landed in the
    // live entry and not in a stale copy.
    EXPECT_EQ(pool.GetAny().Payload, 101);
}

TEST(Signal, NestedLoopsSeeTheSameEntriesAndDeferToTheOuterClose) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<KeptCmd>();
    AddIds(pool, {1, 2});

    std::vector<int> pairs;
    for (auto& outer : pool) {
        for (auto& inner : pool) {
            // Packs the pair into one number, so 21 means outer 2 with inner 1. The expected 11,
            // 12, 21, 22 shows that the inner loop starts afresh for each outer entry.
            pairs.push_back(outer.Id * 10 + inner.Id);
            // With two loops open the call is refused. The helper catches the exception, so both
            // loops carry on.
            ExpectLogicError([&] { pool.DelCurrentInIteration(); },
                             "Deleting in nested foreach loops is not supported yet");
        }
        pool.Add().Id = outer.Id + 2;  // once per outer step, after the inner loop closed
        // The outer loop is still open, so 3 and 4 stay out of the count until it closes as well.
        EXPECT_EQ(pool.Count(), 2);
    }
    EXPECT_EQ(pairs, (std::vector<int>{11, 12, 21, 22}));
    EXPECT_EQ(Ids(pool), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Signal, AddInAnInnerLoopWaitsForTheOuterLoop) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<KeptCmd>();
    AddIds(pool, {1});
    for ([[maybe_unused]] auto& outer : pool) {
        // One entry outside and one inside make a single add. The inner loop closing straight
        // afterwards must not make 9 live.
        for ([[maybe_unused]] auto& inner : pool) pool.Add().Id = 9;
        EXPECT_EQ(Ids(pool), (std::vector<int>{1}));  // a third, nested, loop: still deferred
    }
    EXPECT_EQ(Ids(pool), (std::vector<int>{1, 9}));
}

TEST(Signal, LoopsOverDifferentPoolsDoNotAffectEachOther) {
    plix::PlixSignalsContext signals;
    auto& a = signals.Get<KeptCmd>();
    auto& b = signals.Get<OrderedCmd>();
    AddIds(a, {1, 2});
    for ([[maybe_unused]] auto& entry : a) {
        b.Add().Id = 5;  // b is not iterated: live at once
        // Open loops are counted per pool: b has one open loop although a is being iterated too,
        // so deleting here is allowed. Each step of a adds a 5 and removes it again before the
        // next step.
        for (auto& inB : b) {
            if (inB.Id == 5) b.DelCurrentInIteration();  // one open loop of b
        }
    }
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(Ids(a), (std::vector<int>{1, 2}));
}

// ---- deleting in a loop ---------------------------------------------------------------

struct DeleteCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and made of
    // letters, digits and underscores.
    const char* name;
    // Chooses the pool type: OrderedCmd when true, KeptCmd when false.
    bool keepOrder;
    std::vector<int> deleted;  // Ids deleted, in this order of visits
    std::vector<int> added;    // Ids added in the same loop, after the deletes
    // Live Ids, in order, once the loop has closed.
    std::vector<int> expected;
};

class SignalDelete : public testing::TestWithParam<DeleteCase> {};

TEST_P(SignalDelete, LoopVisitsEverythingAndTheLiveListChangesOnClose) {
    const DeleteCase& c = GetParam();
    plix::PlixSignalsContext signals;
    std::vector<int> visited;
    // A generic lambda, since the ordered and the swapping pool are different types.
    auto run = [&](auto& pool) {
        AddIds(pool, {1, 2, 3, 4});
        for (auto& cmd : pool) {
            visited.push_back(cmd.Id);
            // An Id listed twice deletes the same entry twice during one visit, which must count
            // as one delete.
            for (int id : c.deleted)
                if (id == cmd.Id) pool.DelCurrentInIteration();
            // 4 is the last entry visited, so the adds come after the deletes of the case.
            if (cmd.Id == 4)
                for (int id : c.added) pool.Add().Id = id;
        }
        EXPECT_EQ(Ids(pool), c.expected);
        EXPECT_EQ(pool.Count(), static_cast<int>(c.expected.size()));
    };
    if (c.keepOrder)
        run(signals.Get<OrderedCmd>());
    else
        run(signals.Get<KeptCmd>());
    // Entries deleted during the loop do not shift the ones still to come, and added ones are not
    // visited.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
}

// The swapping cases depend on deletes being applied in visit order. For "two", deleting 1 from
// [1, 2, 3, 4] moves 4 to the front, giving [4, 2, 3]; deleting 2 then pulls 3 in, giving [4, 3].
// Taking 2 first would end in [3, 4]. Adds are appended after the deletes, so in "then_add" 5 and
// 6 follow [4, 2, 3].
INSTANTIATE_TEST_SUITE_P(
    Cases, SignalDelete,
    testing::Values(DeleteCase{"middle", false, {2}, {}, {1, 4, 3}},
                    DeleteCase{"first_swaps_last_in", false, {1}, {}, {4, 2, 3}},
                    DeleteCase{"last", false, {4}, {}, {1, 2, 3}},
                    DeleteCase{"two", false, {1, 2}, {}, {4, 3}},
                    DeleteCase{"all", false, {1, 2, 3, 4}, {}, {}},
                    DeleteCase{"twice_counts_once", false, {2, 2}, {}, {1, 4, 3}},
                    DeleteCase{"then_add", false, {1}, {5, 6}, {4, 2, 3, 5, 6}},
                    DeleteCase{"keep_middle", true, {2}, {}, {1, 3, 4}},
                    DeleteCase{"keep_first", true, {1}, {}, {2, 3, 4}},
                    DeleteCase{"keep_scattered", true, {1, 3}, {}, {2, 4}},
                    DeleteCase{"keep_all", true, {1, 2, 3, 4}, {}, {}},
                    DeleteCase{"keep_twice_counts_once", true, {3, 3}, {}, {1, 2, 4}},
                    DeleteCase{"keep_then_add", true, {1, 4}, {5, 6}, {2, 3, 5, 6}}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST(Signal, ThreeEntriesAsInTheDesignNotes) {
    // [a, b, c]: deleting a swaps c in; a keep-order pool closes the gap instead.
    plix::PlixSignalsContext signals;
    auto& swapping = signals.Get<KeptCmd>();
    auto& ordered = signals.Get<OrderedCmd>();
    AddIds(swapping, {1, 2, 3});
    AddIds(ordered, {1, 2, 3});
    for (auto& cmd : swapping)
        if (cmd.Id == 1) swapping.DelCurrentInIteration();
    for (auto& cmd : ordered)
        if (cmd.Id == 1) ordered.DelCurrentInIteration();
    EXPECT_EQ(Ids(swapping), (std::vector<int>{3, 2}));
    EXPECT_EQ(Ids(ordered), (std::vector<int>{2, 3}));
}

TEST(Signal, BreakAndExceptionStillApplyTheDeferredChanges) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<KeptCmd>();
    AddIds(pool, {1, 2, 3});
    for (auto& cmd : pool) {
        pool.DelCurrentInIteration();
        pool.Add().Id = cmd.Id + 10;
        break;
    }
    // Leaving by break applies the delete first, [1, 2, 3] to [3, 2], and then appends 11.
    EXPECT_EQ(Ids(pool), (std::vector<int>{3, 2, 11}));

    EXPECT_THROW(
        {
            for (auto& cmd : pool) {
                // The live list is [3, 2, 11] here. Deleting 2 brings 11 into its place, which
                // gives [3, 11] although the body throws.
                if (cmd.Id == 2) {
                    pool.DelCurrentInIteration();
                    throw std::runtime_error("body failed");
                }
            }
        },
        std::runtime_error);
    EXPECT_EQ(Ids(pool), (std::vector<int>{3, 11}));
    // DellAll throws while a loop is open, so its success shows that both early exits closed their
    // loops.
    pool.DellAll();  // no iteration was left open
    EXPECT_TRUE(pool.IsEmpty());
}

TEST(Signal, EnumeratorDrivenByHand) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<KeptCmd>();
    AddIds(pool, {1, 2});
    {
        // Stands in for the range loop, so the states before the first entry, after the last one
        // and after closing can be checked one at a time.
        auto e = pool.GetEnumerator();
        // Before the first advance there is no current entry to delete.
        ExpectLogicError([&] { pool.DelCurrentInIteration(); }, "DelCurrentInIteration only works in foreach loop");
        ASSERT_TRUE(e.MoveNext());
        EXPECT_EQ(e.Current().Id, 1);
        pool.DelCurrentInIteration();
        ASSERT_TRUE(e.MoveNext());
        EXPECT_EQ(e.Current().Id, 2);
        // Running off the end leaves no current entry, so the delete below is refused, but the
        // iteration stays open until Dispose.
        EXPECT_FALSE(e.MoveNext());
        ExpectLogicError([&] { pool.DelCurrentInIteration(); }, "DelCurrentInIteration only works in foreach loop");
        // The delete of 1 was recorded but not applied, as the enumerator has not been closed yet.
        EXPECT_EQ(pool.Count(), 2);
        e.Dispose();
        EXPECT_EQ(Ids(pool), (std::vector<int>{2}));
        e.Dispose();  // closing twice closes once
        // A closed enumerator stays finished; it does not start over.
        EXPECT_FALSE(e.MoveNext());
    }
    pool.DellAll();  // the destructor did not close a second time
    EXPECT_TRUE(pool.IsEmpty());
}

// ---- lifetimes across frames ----------------------------------------------------------

TEST(Signal, OneFrameLifetimes) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<OneFrameCmd>();
    pool.Add().Id = 1;
    pool.AddNextFrame().Id = 2;
    EXPECT_EQ(Ids(pool), (std::vector<int>{1}));  // pending entries are not counted

    signals.OnFrameEnd();  // end of frame N
    // The same frame end drops 1 and makes 2 live, so a next-frame entry gets one full frame.
    EXPECT_EQ(Ids(pool), (std::vector<int>{2}));
    pool.Add().Id = 3;
    EXPECT_EQ(Ids(pool), (std::vector<int>{2, 3}));

    // 2 came in as a next-frame entry and 3 by a plain add, yet both go now.
    signals.OnFrameEnd();  // end of frame N+1
    EXPECT_TRUE(pool.IsEmpty());
}

TEST(Signal, KeptEntriesStayUntilDeletedAndNextFrameOnesJoinAfterThem) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<KeptCmd>();
    AddIds(pool, {1, 2});
    pool.AddNextFrame().Id = 3;
    signals.OnFrameEnd();
    // The second frame end must neither drop the kept entries nor bring 3 in again.
    signals.OnFrameEnd();
    EXPECT_EQ(Ids(pool), (std::vector<int>{1, 2, 3}));

    for (auto& cmd : pool)
        if (cmd.Id == 1) pool.DelCurrentInIteration();
    pool.AddNextFrame().Id = 4;
    signals.OnFrameEnd();
    // Deleting 1 from [1, 2, 3] moved 3 to the front, and 4 joined behind the result at the frame
    // end.
    EXPECT_EQ(Ids(pool), (std::vector<int>{3, 2, 4}));
}

TEST(Signal, AddNextFrameDuringALoopIsNotDeferredTwice) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<OneFrameCmd>();
    AddIds(pool, {1});
    // The new entry goes straight to the pending ones, so closing the loop does not make it live.
    // A single frame end then replaces 1 with 2.
    for (auto& cmd : pool) pool.AddNextFrame().Id = cmd.Id + 1;
    EXPECT_EQ(Ids(pool), (std::vector<int>{1}));
    signals.OnFrameEnd();
    EXPECT_EQ(Ids(pool), (std::vector<int>{2}));
}

// DellAll and CheckIsEmptyAndDelAll while next-frame entries are pending must keep those
// entries' slots: a later add reusing one would overwrite what the producer wrote.
TEST(Signal, DeletingAllWithPendingNextFrameEntriesKeepsTheirContents) {
    // Both ways of emptying a pool must respect pending entries, so the same steps run once for
    // each.
    for (const bool useCheck : {false, true}) {
        SCOPED_TRACE(useCheck ? "CheckIsEmptyAndDelAll" : "DellAll");
        plix::PlixSignalsContext signals;
        auto& pool = signals.Get<KeptCmd>();
        AddIds(pool, {1, 2});
        pool.AddNextFrame().Id = 50;
        pool.AddNextFrame().Id = 51;
        if (useCheck)
            EXPECT_FALSE(pool.CheckIsEmptyAndDelAll());
        else
            pool.DellAll();
        EXPECT_TRUE(pool.IsEmpty());
        AddIds(pool, {3, 4, 5});  // two of these reuse the freed slots, one is new
        EXPECT_EQ(Ids(pool), (std::vector<int>{3, 4, 5}));
        signals.OnFrameEnd();
        // 50 and 51 come after the entries already live, with the Ids their producer wrote.
        EXPECT_EQ(Ids(pool), (std::vector<int>{3, 4, 5, 50, 51}));
    }
}

TEST(Signal, OneFrameEndWithPendingEntriesKeepsTheirContents) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<OneFrameCmd>();
    AddIds(pool, {1, 2, 3});
    pool.AddNextFrame().Id = 9;
    signals.OnFrameEnd();
    // Three slots were freed at the frame end, so four adds use them up and need one more. Had the
    // slot of 9 been handed out, the first Id would no longer read 9.
    AddIds(pool, {4, 5, 6, 7});
    EXPECT_EQ(Ids(pool), (std::vector<int>{9, 4, 5, 6, 7}));
}

// The frame end of the context skips pools nobody used since the frame end before, so a
// pool that sat idle for frames must still end the frame in which it is used again. Several
// pools of every kind get random traffic over many frames (with idle stretches) and are
// checked against plain lists after every step: which entries are live, in which order where
// the pool keeps it, and that no entry's contents were overwritten by a later add.
struct LifeModel {
    bool oneFrame;
    bool keepOrder;
    // Ids the pool should show now, in order; for a pool that swaps on delete, the order is
    // ignored in the comparison.
    std::vector<int> live;
    // Ids added for the next frame and not live yet.
    std::vector<int> pending;

    // Clearing comes before the append, so pending entries survive the frame end that makes them
    // live.
    void EndFrame() {
        if (oneFrame) live.clear();
        live.insert(live.end(), pending.begin(), pending.end());
        pending.clear();
    }
};

template <class T>
void ExpectLike(plix::PlixSignal<T>& pool, const LifeModel& model, int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    std::vector<int> ids;
    for (auto& entry : pool) {
        ids.push_back(entry.Id);
        // Payload is kept at seven times Id, so fields mixed from two entries show up here. An
        // entry replaced as a whole shows up in the comparison of Ids below.
        EXPECT_EQ(entry.Payload, entry.Id * 7) << "entry " << entry.Id << " was overwritten";
    }
    std::vector<int> expected = model.live;
    if (!model.keepOrder) {  // deletes swap the last entry in: only the set is fixed
        std::sort(ids.begin(), ids.end());
        std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(ids, expected);
}

// Each combination of markers is a distinct type and so gets its own pool from the context, while
// the fields stay the same for the shared helpers.
template <class... Markers>
struct PayloadCmd : plix::IPlixSignal, Markers... {
    int Id;
    int Payload;
};

// Applies one random action to the pool and the same action to its model, so the two stay
// comparable after each call. It must run with no loop open on the pool, because the model treats
// plain adds as live at once.
template <class T>
void RandomStep(plix::PlixSignal<T>& pool, LifeModel& model, std::mt19937& random, int& nextId) {
    // Takes the next unused Id, so no two entries share one and a slot handed out twice can be
    // recognised. Returns the Id for the model to record.
    auto fill = [&](T& entry) {
        entry.Id = nextId++;
        entry.Payload = entry.Id * 7;
        return entry.Id;
    };
    // Of six equally weighted outcomes, two add up to four entries, one adds up to two for the
    // next frame, one deletes in a loop, one may empty the pool and one does nothing.
    switch (random() % 6) {
        case 0:
        case 1:
            for (int n = static_cast<int>(random() % 5); n > 0; --n) model.live.push_back(fill(pool.Add()));
            break;
        case 2:
            for (int n = static_cast<int>(random() % 3); n > 0; --n) model.pending.push_back(fill(pool.AddNextFrame()));
            break;
        case 3: {  // a loop that deletes every entry with an odd Id and adds one per deleted entry
            std::vector<int> added;
            for (auto& entry : pool) {
                if (entry.Id % 2 == 0) continue;
                pool.DelCurrentInIteration();
                added.push_back(fill(pool.Add()));
            }
            // The old odd Ids are erased before the new ones are appended. Added Ids may be odd
            // too, and in the pool they survive because the loop does not visit its own adds.
            std::erase_if(model.live, [](int id) { return id % 2 != 0; });
            model.live.insert(model.live.end(), added.begin(), added.end());
            break;
        }
        case 4:
            if (random() % 4 == 0) {
                pool.DellAll();
                // Only the live list is emptied, since DellAll leaves next-frame entries pending.
                model.live.clear();
            }
            break;
        default:
            break;  // leaves the pool alone this time
    }
}

TEST(Signal, FrameEndsReachPoolsAfterIdleFramesOfEveryKind) {
    plix::PlixSignalsContext signals;
    auto& oneFrame = signals.Get<PayloadCmd<>>();
    auto& kept = signals.Get<PayloadCmd<plix::IPlixNotOneFrame>>();
    auto& ordered = signals.Get<PayloadCmd<plix::IPlixNotOneFrame, plix::IPlixKeepOrder>>();
    auto& orderedOneFrame = signals.Get<PayloadCmd<plix::IPlixKeepOrder>>();
    // The order matches the four pools above, and the flags are oneFrame then keepOrder.
    LifeModel models[] = {{true, false, {}, {}}, {false, false, {}, {}}, {false, true, {}, {}}, {true, true, {}, {}}};
    // A fixed seed makes a failing step come back on the next run.
    std::mt19937 random(20261228);
    int nextId = 1;
    int step = 0;
    auto check = [&] {
        ++step;
        ExpectLike(oneFrame, models[0], step);
        ExpectLike(kept, models[1], step);
        ExpectLike(ordered, models[2], step);
        ExpectLike(orderedOneFrame, models[3], step);
    };
    // Stops at the first failing frame, since a pool and a model that have drifted apart would
    // fail at each later step.
    for (int frame = 0; frame < 600 && !HasFailure(); ++frame) {
        // Now and then a pool sits out a stretch of frames; a rare ClearAll drops everything.
        const bool idle = frame % 50 >= 40;
        // In the last ten of every fifty frames no pool is touched, but the random count is still
        // drawn and the frame end below still runs.
        for (int action = static_cast<int>(random() % 4); action > 0 && !idle; --action) {
            switch (random() % 4) {
                case 0: RandomStep(oneFrame, models[0], random, nextId); break;
                case 1: RandomStep(kept, models[1], random, nextId); break;
                case 2: RandomStep(ordered, models[2], random, nextId); break;
                default: RandomStep(orderedOneFrame, models[3], random, nextId); break;
            }
            check();
        }
        // Happens first at frame 96 and then every 97 frames, before the frame end, so that frame
        // end has no pending entries to bring in.
        if (frame % 97 == 96) {
            signals.ClearAll();
            for (LifeModel& model : models) model.live.clear(), model.pending.clear();
        }
        signals.OnFrameEnd();
        for (LifeModel& model : models) model.EndFrame();
        check();
    }
}

// ---- slots ----------------------------------------------------------------------------

TEST(Signal, GrowthDoublesAndKeepsValuesAndOrder) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<OrderedCmd>();
    std::vector<int> capacities{pool.Capacity()};
    std::vector<int> expected;
    for (int id = 0; id < 9; ++id) {
        pool.Add().Id = id;
        expected.push_back(id);
        // Records a capacity only when it changes. Nine adds pass through 1, 2, 4 and 8, and the
        // ninth takes the pool to 16.
        if (pool.Capacity() != capacities.back()) capacities.push_back(pool.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 8, 16}));
    EXPECT_EQ(Ids(pool), expected);
    signals.OnFrameEnd();
    EXPECT_EQ(pool.Capacity(), 16);  // never shrinks
}

TEST(Signal, FreedSlotsComeBackLastFreedFirstAndCleared) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<TextEvent>();
    // Addresses taken while the pool is still growing are compared later, so the checks also need
    // growth to leave existing entries in place.
    std::vector<const TextEvent*> slots;
    for (int id = 1; id <= 4; ++id) {
        auto& e = pool.Add();
        e.Id = id;
        e.Text = "entry " + std::to_string(id);
        slots.push_back(&e);
    }
    for (auto& e : pool)
        if (e.Id == 2 || e.Id == 3) pool.DelCurrentInIteration();  // freed: slot 1, then slot 2

    auto& reused1 = pool.Add();
    auto& reused2 = pool.Add();
    auto& fresh = pool.Add();
    // The slot of Id 3 was freed last and comes back first, then the slot of Id 2. The third add
    // finds no freed slot and must not take those of 1 and 4, which are live.
    EXPECT_EQ(&reused1, slots[2]);
    EXPECT_EQ(&reused2, slots[1]);
    EXPECT_NE(&fresh, slots[0]);
    EXPECT_NE(&fresh, slots[3]);
    for (const TextEvent* e : {&reused1, &reused2, &fresh}) {
        EXPECT_EQ(e->Id, 0);
        EXPECT_TRUE(e->Text.empty());
    }

    // A full reset (nothing pending) hands slots out from the first one again.
    signals.OnFrameEnd();
    auto& afterReset = pool.Add();
    // TextEvent lasts one frame, so the frame end emptied the pool. The most recently freed slot
    // would be a different one, which tells a reset from ordinary reuse.
    EXPECT_EQ(&afterReset, slots[0]);
    EXPECT_EQ(afterReset.Id, 0);
    EXPECT_TRUE(afterReset.Text.empty());
}

// ---- sorting --------------------------------------------------------------------------

TEST(Signal, SortReordersTheLiveList) {
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<KeptCmd>();
    AddIds(pool, {3, 1, 4, 1, 5, 9, 2, 6});
    // A comparator returning int is read as three-way: negative puts a first, zero means equal and
    // positive puts b first.
    pool.Sort([](const KeptCmd& a, const KeptCmd& b) { return a.Id - b.Id; });
    EXPECT_EQ(Ids(pool), (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 9}));
    // A bool result means that a goes before b, giving descending order here. Read as a three-way
    // 1, true would give the opposite order.
    pool.Sort([](const KeptCmd& a, const KeptCmd& b) { return a.Id > b.Id; });
    EXPECT_EQ(Ids(pool), (std::vector<int>{9, 6, 5, 4, 3, 2, 1, 1}));

    int calls = 0;
    // The results cycle through 0, 1 and -1 whatever the entries are, so they describe no valid
    // order. The sort must still finish and keep all eight entries.
    pool.Sort([&](const KeptCmd&, const KeptCmd&) { return (++calls % 3) - 1; });  // inconsistent
    EXPECT_EQ(pool.Count(), 8);
    std::vector<int> ids = Ids(pool);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 9}));  // reordered, nothing lost
}

// ---- misuse ---------------------------------------------------------------------------

struct MisuseCase {
    const char* name;
    bool insideLoop;
    // Only the value 2 is tested for; it runs the action inside an inner loop.
    int nestedLoops;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*action)(plix::PlixSignal<KeptCmd>&);
    const char* message;
};

class SignalMisuse : public testing::TestWithParam<MisuseCase> {};

TEST_P(SignalMisuse, ThrowsTheFixedMessageAndLeavesThePoolUnchanged) {
    const MisuseCase& c = GetParam();
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<KeptCmd>();
    // Building a string makes this compare text rather than two pointers. The empty-pool case
    // starts without entries, as GetAny would succeed otherwise.
    if (c.name != std::string("get_any_empty")) AddIds(pool, {1, 2, 3});
    const std::vector<int> before = Ids(pool);

    if (!c.insideLoop) {
        ExpectLogicError([&] { c.action(pool); }, c.message);
    } else {
        for ([[maybe_unused]] auto& outer : pool) {
            if (c.nestedLoops == 2) {
                for ([[maybe_unused]] auto& inner : pool) ExpectLogicError([&] { c.action(pool); }, c.message);
            } else {
                ExpectLogicError([&] { c.action(pool); }, c.message);
            }
        }
    }
    // Read after the loops have closed, so a change that a refused call had recorded for later
    // would show up too.
    EXPECT_EQ(Ids(pool), before);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SignalMisuse,
    testing::Values(
        MisuseCase{"del_outside_loop", false, 0, [](auto& p) { p.DelCurrentInIteration(); },
                   "DelCurrentInIteration only works in foreach loop"},
        MisuseCase{"del_nested", true, 2, [](auto& p) { p.DelCurrentInIteration(); },
                   "Deleting in nested foreach loops is not supported yet"},
        MisuseCase{"dell_all_in_loop", true, 1, [](auto& p) { p.DellAll(); }, "DellAll is not allowed in foreach loop"},
        MisuseCase{"check_in_loop", true, 1, [](auto& p) { p.CheckIsEmptyAndDelAll(); },
                   "CheckIsEmptyAndDelAll is not allowed in foreach loop"},
        MisuseCase{"get_any_empty", false, 0, [](auto& p) { p.GetAny(); }, "Signal is empty!"},
        MisuseCase{"sort_in_loop", true, 1,
                   [](auto& p) { p.Sort([](const KeptCmd& a, const KeptCmd& b) { return b.Id - a.Id; }); },
                   "Sorting during foreach loop is not allowed"}),
    [](const testing::TestParamInfo<MisuseCase>& info) { return std::string(info.param.name); });

}  // namespace
