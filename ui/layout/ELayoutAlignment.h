#pragma once

namespace tapcast::ui {

// Where a group puts the block of its children: three rows of three columns.
enum class ELayoutAlignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace tapcast::ui
