#pragma once
// A random order over a clip array in which every clip is heard once before any repeats:
// the indexes not played yet in the current cycle, refilled when empty.

#include <vector>

namespace tapcast::features {

class AudioClipsCycle {
public:
    // The next clip index for an array of `count` clips; -1 when there are none.
    int Next(int count);
    const std::vector<int>& Remaining() const { return _indexes; }

private:
    std::vector<int> _indexes;
};

}  // namespace tapcast::features
