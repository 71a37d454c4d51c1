// What a task's widgets show, over the shipped English table and sprite assets: name and
// description keys, the description's value, the reward text, the icon with its marks and
// the bar's fill; and that the table holds every key the kinds, items and types need.

#include <gtest/gtest.h>

#include <string>

#include "features/tasks/UI/TasksHelper.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/assets/SpriteLookupAssetsLoader.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root {
namespace {

using features::TasksHelper;
using shell::EStuffId;
using shell::EStuffType;
using shell::ETaskType;

// Checks the static TasksHelper functions against real data: the fixture loads the source data's
// localization and sprite lookups, selects "en" and makes that localization current, so the static
// string lookups in the tests read from it. One test compares the helper's keys, texts, icons,
// marks and fill with expected values. The other walks the enums and item ids, so an entry added
// without its text fails here. GoogleTest builds a new fixture for each test, so the two share no
// loaded state.
struct TasksTexts : ::testing::Test {
    // The two loads report failure as a non-empty text, which the comparison with "" prints.
    // GoogleTest's ASSERT macros can't be used in a constructor, so after a failed load the test
    // body still runs and may add follow-on failures.
    TasksTexts() : loader(host, test::SourceData()) {
        localization.MakeCurrent();
        EXPECT_EQ(localization.LoadFrom(test::SourceData() / "localization"), "");
        EXPECT_TRUE(localization.SetSelectedLocale("en"));
        EXPECT_EQ(shell::SpriteLookupAssetsLoader::Load(assets, loader), "");
    }
    // Must stay declared before the loader: members are initialised in declaration order, and the
    // loader's constructor takes this host.
    platform::FrameHost host;
    platform::AssetLoader loader;
    platform::Localization localization;
    shell::AssetsContext assets;
};

TEST_F(TasksTexts, NamesDescriptionsRewardsIconsAndFillFollowTheKind) {
    struct Case {
        ETaskType kind;
        float target;
        EStuffId id;
        EStuffType type;
        const char* nameKey;
        const char* descKey;
        std::string val;
        std::string icon;
        bool unlockMark;
        bool upMark;
    };
    // Looked up first because the description value of an UpStuffOfType task is the type's own
    // localized name. The ASSERT pins the text, so the first row can't pass by comparing two empty
    // strings.
    const std::string style = shell::LocalizationHelper::GetString("style_head");
    ASSERT_EQ(style, "Style");
    // Number formats differ by kind: a target of 1234567 reads "1.23M" for money but "1234567" for
    // taps, and 12.345 income reads "12.3". UpStuff and UnlockStuff show the item's name instead
    // of the target, so the 8 in the Cam row appears nowhere in its expected value.
    const Case cases[] = {
        {ETaskType::UpStuffOfType, 9, EStuffId::House, EStuffType::Style, "task_upstuffoftype_2_name", "task_upstuffoftype_desc",
         style, assets.Stuffs->GetStuffTypeIcon(EStuffType::Style), false, false},
        {ETaskType::GetMoney, 1234567, EStuffId::House, EStuffType::Property, "task_getmoney_name", "task_getmoney_desc", "1.23M",
         assets.Tasks->GetIcon(ETaskType::GetMoney), false, false},
        {ETaskType::UpIncomeTap, 12.345f, EStuffId::House, EStuffType::Property, "task_upincometap_name",
         "task_upincometap_desc", "12.3", assets.Tasks->GetIcon(ETaskType::UpIncomeTap), false, false},
        {ETaskType::TapsCount, 1234567, EStuffId::House, EStuffType::Property, "task_tapscount_name", "task_tapscount_desc",
         "1234567", assets.Tasks->GetIcon(ETaskType::TapsCount), false, false},
        {ETaskType::HoldForSecs, 20, EStuffId::House, EStuffType::Property, "task_holdforsecs_name", "task_holdforsecs_desc",
         "20", assets.Tasks->GetIcon(ETaskType::HoldForSecs), false, false},
        {ETaskType::UpStuff, 8, EStuffId::Cam, EStuffType::Property, "task_upstuff_name", "task_upstuff_desc", "Camera",
         assets.Stuffs->GetStuffIcon(EStuffId::Cam), false, true},
        {ETaskType::UnlockStuff, 1, EStuffId::Mic, EStuffType::Property, "task_unlockstuff_name", "task_unlockstuff_desc",
         shell::LocalizationHelper::GetString("stuff_mic"), assets.Stuffs->GetStuffIcon(EStuffId::Mic), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plix::EnumToString(c.kind));
        EXPECT_EQ(TasksHelper::GetNameKey(c.kind, c.type), c.nameKey);
        EXPECT_EQ(TasksHelper::GetDescKey(c.kind), c.descKey);
        EXPECT_EQ(TasksHelper::GetTaskDescription(c.kind, c.target, c.id, c.type), c.val);
        EXPECT_EQ(TasksHelper::GetIcon(c.kind, c.id, c.type, *assets.Stuffs, *assets.Tasks), c.icon);
        // The expected icon comes from the same assets as the actual one, so two missing icons
        // would compare equal without this check.
        EXPECT_FALSE(c.icon.empty());
        EXPECT_EQ(TasksHelper::HasUnlockMark(c.kind), c.unlockMark);
        EXPECT_EQ(TasksHelper::HasUpMark(c.kind), c.upMark);
        EXPECT_FALSE(TasksHelper::HasPlusMark(c.kind));
    }
    // The first argument picks the currency: true reads the last argument as gold, false the
    // middle one as money. Amounts from a thousand up are shortened, so 12345 becomes "12.3K".
    EXPECT_EQ(TasksHelper::GetRewardText(true, 0, 7), std::string(shell::StrHelper::GoldIcon) + "7");
    EXPECT_EQ(TasksHelper::GetRewardText(true, 0, 12345), std::string(shell::StrHelper::GoldIcon) + "12.3K");
    EXPECT_EQ(TasksHelper::GetRewardText(false, 1234.5f, 0), std::string(shell::StrHelper::MoneyIcon) + "1.23K");
    struct Fill {
        float progress, target, fill;
    };
    // A target of 0 counts as full whatever the progress, 1 of 4 gives 0.25, and 9 of 4 is capped
    // at 1.
    for (const Fill& f : {Fill{0, 0, 1}, Fill{3, 0, 1}, Fill{1, 4, 0.25f}, Fill{9, 4, 1}})
        EXPECT_FLOAT_EQ(TasksHelper::GetProgressFill(f.progress, f.target), f.fill) << f.progress << " / " << f.target;
}

TEST_F(TasksTexts, TheEnglishTableHoldsEveryNameDescriptionItemAndHeadKey) {
    const auto has = [](const std::string& key) { return !shell::LocalizationHelper::GetString(key).empty(); };
    for (const auto& kind : plix::EnumEntries<ETaskType>()) {
        EXPECT_TRUE(has(TasksHelper::GetDescKey(kind.value))) << kind.name;
        // This kind's name key depends on the stuff type, so the next loop checks it once per
        // type.
        if (kind.value == ETaskType::UpStuffOfType) continue;
        EXPECT_TRUE(has(TasksHelper::GetNameKey(kind.value, EStuffType::Property))) << kind.name;
    }
    for (const auto& type : plix::EnumEntries<EStuffType>()) {
        EXPECT_TRUE(has(TasksHelper::GetNameKey(ETaskType::UpStuffOfType, type.value))) << type.name;
        EXPECT_FALSE(TasksHelper::GetUpStuffOfTypeDesc(type.value).empty()) << type.name;
    }
    // The cast relies on the ids running from 0 to IdsCount - 1 without gaps.
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
        const auto id = static_cast<EStuffId>(i);
        EXPECT_FALSE(TasksHelper::GetTaskDescription(ETaskType::UnlockStuff, 1, id, EStuffType{}).empty())
            << plix::EnumToString(id);
    }
    // The descriptions that show gold carry its sprite.
    for (ETaskType kind : {ETaskType::GetGold, ETaskType::SpendGold}) {
        // Fetched without values to fill in, so the placeholders are still in the text and can be
        // searched for.
        const std::string text = shell::LocalizationHelper::GetString(TasksHelper::GetDescKey(kind));
        EXPECT_NE(text.find("{gold_icon}"), std::string::npos) << text;
        EXPECT_NE(text.find("{VAL}"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace tapcast::root
