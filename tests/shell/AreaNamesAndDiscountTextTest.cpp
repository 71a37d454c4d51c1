// The areas' name keys (the shipped nine areas carry an extra one after the first) and the
// discount badge's whole percent.

#include <gtest/gtest.h>

#include "game/shell/texts/AreaNames.h"
#include "game/shell/texts/DiscountText.h"

namespace tapcast::shell::test {
namespace {

TEST(AreaNamesTest, NineAreasNameTheExtraOneAfterTheFirstOthersTheirIndex) {
    struct Case {
        int area;
        int count;
        const char* key;
    };
    const Case cases[] = {{0, 9, "area_name_0"}, {1, 9, "area_name_extra"}, {2, 9, "area_name_1"}, {8, 9, "area_name_7"},
                          {0, 8, "area_name_0"}, {1, 8, "area_name_1"},     {7, 8, "area_name_7"}};
    for (const Case& c : cases) EXPECT_EQ(AreaNames::Key(c.area, c.count), c.key) << c.area << " of " << c.count;
}

TEST(DiscountTextTest, WholePercentOfTheShare) {
    struct Case {
        float discount;
        const char* text;
    };
    const Case cases[] = {{0.35f, "35"}, {0.5f, "50"}, {0, "0"}, {0.999f, "100"}, {0.123f, "12"}};
    for (const Case& c : cases) EXPECT_EQ(DiscountText::Percent(c.discount), c.text) << c.discount;
}

}  // namespace
}  // namespace tapcast::shell::test
