#pragma once
// The text-table keys of the areas' names. The shipped nine areas name an extra one after the
// first, so their keys run "area_name_0", "area_name_extra", then the index less one; a game
// with any other number of areas keys each name by its index. Every place that shows or
// reports an area's name takes its key from here.

#include <string>

namespace tapcast::shell {

class AreaNames {
public:
    static constexpr int kAreasWithExtra = 9;

    // The key of area `area` (an index from 0) in a game of `areasCount` areas.
    static std::string Key(int area, int areasCount);
};

}  // namespace tapcast::shell
