#pragma once

namespace tapcast::ui {

// How a group treats its own size: keeps it (None), hugs its children (FitContentSize), or
// leaves sizing to the children (ControlContentSize; expanding them is not supported).
enum class ELayoutMode { None = 0, FitContentSize = 1, ControlContentSize = 2 };

}  // namespace tapcast::ui
