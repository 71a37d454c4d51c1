#include "features/audio/Services/AudioClipsCycle.h"

#include "game/shell/helpers/RandomHelper.h"

namespace tapcast::features {

int AudioClipsCycle::Next(int count) {
    // An empty array would make the pick throw inside a system's run; it plays nothing.
    if (count <= 0) return -1;
    if (_indexes.empty())
        for (int i = 0; i < count; ++i) _indexes.push_back(i);
    const int index = shell::RandomHelper::PopRandom(_indexes);
    // The array may have shrunk since the cycle was filled.
    return index < count ? index : Next(count);
}

}  // namespace tapcast::features
