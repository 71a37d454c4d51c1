#pragma once
// A page of the console behind one tab button: shown while it is the chosen tab. The scene
// view follows EvActiveChanged.

#include "framework/events/PlixEvent.h"

namespace plix {

class PlixConsolePage {
public:
    PlixConsolePage() = default;
    PlixConsolePage(const PlixConsolePage&) = delete;
    PlixConsolePage& operator=(const PlixConsolePage&) = delete;
    virtual ~PlixConsolePage() = default;

    bool IsActive() const { return active_; }
    void SetActive(bool active) {
        if (active_ == active) return;
        active_ = active;
        EvActiveChanged.Raise(active);
    }

    PlixEvent<bool> EvActiveChanged;

private:
    bool active_ = false;
};

}  // namespace plix
