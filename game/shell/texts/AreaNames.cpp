/*
 * Maps an area index to its text key: of nine areas, index 2 gives "area_name_1"; of eight,
 * "area_name_2".
 */
#include "game/shell/texts/AreaNames.h"

namespace tapcast::shell {

std::string AreaNames::Key(int area, int areasCount) {
    std::string key = "area_name_";
    if (areasCount != kAreasWithExtra) key += std::to_string(area);
    else if (area == 0) key += "0";
    else if (area == 1) key += "extra";
    else key += std::to_string(area - 1);
    return key;
}

}  // namespace tapcast::shell
