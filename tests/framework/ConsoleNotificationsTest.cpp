/*
 * Checks the notification page at two levels: the page with its generate, force update and clear
 * buttons, and a single row with its text and slider inputs. Generating asks a hook for a list and
 * builds rows from it, the rows edit the shared entries in place, and a forced update passes the
 * same pointers on to a second hook. Edits are therefore checked through the hook's own list as
 * well as through the rows.
 */
#include "framework/console/PlixConsoleTabNotifications.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace plix {
namespace {

// The defaults give tests a valid entry: active, trigger 30, priority 3 within 1 to 10. The row
// tests rely on 30 as the value that stays when typed text is refused.
std::shared_ptr<PlixConsoleNotificationData> Entry(std::string id, int trigger = 30, int priority = 3, int min = 1,
                                                   int max = 10) {
    return std::make_shared<PlixConsoleNotificationData>(std::move(id), true, trigger, priority, min, max, "text");
}

// Records what the page asks of its owner. The null in the middle of the list shifts the
// numbering: row 1 of the page is list[2], not list[1]. The hooks capture this, so the object must
// stay in place while the page can call them.
struct Hooks {
    PlixConsoleNotificationList list{Entry("offline"), nullptr, Entry("relocation")};
    int generated = 0;
    std::vector<PlixConsoleNotificationList> updates;
    int cleared = 0;

    void Set(PlixConsoleTabNotifications& page) {
        page.SetGenerationFunc([this] {
            ++generated;
            return list;
        });
        page.SetForceUpdateAction([this](const PlixConsoleNotificationList& rows) { updates.push_back(rows); });
        page.SetClearScheduleAction([this] { ++cleared; });
    }
};

TEST(ConsoleNotifications, WithoutHooksTheButtonsDoNothing) {
    PlixConsoleTabNotifications page;
    int changes = 0;
    page.EvRowsChanged.Subscribe([&] { ++changes; });
    page.Generate();
    page.ForceUpdate();
    page.Clear();
    EXPECT_EQ(page.RowCount(), 0u);
    EXPECT_FALSE(page.HasSchedule());
    EXPECT_EQ(changes, 0);
}

TEST(ConsoleNotifications, GenerateNumbersTheRowsAndEnablesTheOtherButtons) {
    PlixConsoleTabNotifications page;
    Hooks hooks;
    hooks.Set(page);
    EXPECT_FALSE(page.HasSchedule());
    page.Generate();
    page.Generate();
    EXPECT_EQ(hooks.generated, 2);
    ASSERT_EQ(page.RowCount(), 2u) << "generating again replaces the rows; an absent entry is skipped";
    EXPECT_EQ(page.RowAt(0).IndexText(), "1");
    EXPECT_EQ(page.RowAt(1).IndexText(), "2");
    // Compares shared pointers, so it shows that the row holds the entry itself and not an equal
    // copy.
    EXPECT_EQ(page.RowAt(1).Data(), hooks.list[2]);
    EXPECT_TRUE(page.HasSchedule());
}

TEST(ConsoleNotifications, ForceUpdateHandsBackTheEditedEntriesThemselves) {
    PlixConsoleTabNotifications page;
    Hooks hooks;
    hooks.Set(page);
    page.Generate();
    page.RowAt(0).OnTriggerChanged("90");
    page.RowAt(1).OnActivityChanged(false);
    page.RowAt(1).OnTextChanged("edited");
    page.ForceUpdate();
    ASSERT_EQ(hooks.updates.size(), 1u);
    const PlixConsoleNotificationList& rows = hooks.updates[0];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], hooks.list[0]);
    EXPECT_EQ(hooks.list[0]->TriggerInMinutes, 90) << "the generated list sees the edit";
    EXPECT_FALSE(hooks.list[2]->Activity);
    EXPECT_EQ(hooks.list[2]->Text, "edited");
}

TEST(ConsoleNotifications, ClearEmptiesThePageAndThenCallsItsHook) {
    PlixConsoleTabNotifications page;
    Hooks hooks;
    hooks.Set(page);
    page.Generate();
    // 99 is a start value the page cannot report here, so a 0 afterwards proves both that the hook
    // ran and that the rows were gone by then.
    std::size_t rowsWhenCleared = 99;
    page.SetClearScheduleAction([&] { rowsWhenCleared = page.RowCount(); });
    page.Clear();
    EXPECT_EQ(rowsWhenCleared, 0u);
    EXPECT_FALSE(page.HasSchedule());
}

TEST(ConsoleNotificationRow, TriggerInputKeepsAWholeNonNegativeNumber) {
    struct Case {
        const char* typed;
        int minutes;
    };
    // The entry starts at 30, so an expected 30 means the text was refused: a fraction, trailing
    // letters, nothing at all, or a number too large for int. Negative numbers are accepted but
    // raised to 0, even the smallest int.
    const Case cases[] = {
        {"45", 45},     {"-5", 0},  {"abc", 30}, {"", 30},          {" 7 ", 7}, {"+3", 3},
        {"4.5", 30},    {"12x", 30}, {"0", 0},    {"99999999999", 30}, {"-2147483648", 0},
        {"2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        PlixConsoleNotificationElement row;
        row.Init(Entry("n", 30));
        EXPECT_EQ(row.OnTriggerChanged(c.typed), std::to_string(c.minutes)) << c.typed;
        EXPECT_EQ(row.Data()->TriggerInMinutes, c.minutes) << c.typed;
    }
}

TEST(ConsoleNotificationRow, SliderPicksAPriorityBetweenMinAndMax) {
    struct Case {
        float value;
        int min, max, priority;
    };
    // The value is held to 0..1, then mapped to min + value * (max - min) and cut. For 0.99 that
    // is 1 + 8.91 = 9.91, so 9: the top priority needs the slider at its very end.
    const Case cases[] = {
        {0.5f, 1, 10, 5},  // 5.5 cut toward zero
        {0, 1, 10, 1}, {1, 1, 10, 10}, {1.7f, 1, 10, 10}, {-3, 1, 10, 1}, {0.99f, 1, 10, 9}, {0.5f, 4, 4, 4},
    };
    for (const Case& c : cases) {
        PlixConsoleNotificationElement row;
        row.Init(Entry("n", 30, 3, c.min, c.max));
        EXPECT_EQ(row.OnSliderChanged(c.value), std::to_string(c.priority)) << c.value;
        EXPECT_EQ(row.Data()->Priority, c.priority) << c.value;
    }
}

TEST(ConsoleNotificationRow, SliderStartsWhereThePriorityLies) {
    struct Case {
        int priority, min, max;
        float value;
    };
    // The reverse mapping is (priority - min) / (max - min): 4 in 1..7 gives 3 / 6 = 0.5. An empty
    // range gives 0 instead of dividing by zero. Priority 20 in 1..10 puts the slider at 1, yet
    // the text still reads 20.
    for (const Case& c : {Case{1, 1, 10, 0}, Case{10, 1, 10, 1}, Case{4, 1, 7, 0.5f}, Case{5, 5, 5, 0}, Case{20, 1, 10, 1}}) {
        PlixConsoleNotificationElement row;
        row.Init(Entry("n", 30, c.priority, c.min, c.max));
        EXPECT_FLOAT_EQ(row.SliderValue(), c.value) << c.priority;
        EXPECT_EQ(row.PriorityText(), std::to_string(c.priority));
    }
}

}  // namespace
}  // namespace plix
