/*
 * Stores named model changes and runs them in turn over a loaded model.
 */
#include "framework/saves/PlixPatcher.h"

namespace plix {

void PlixPatcher::AddPatch(std::string name, std::function<bool(IPlixSaveModel&)> func) {
    patches_.push_back({std::move(name), std::move(func)});
}

void PlixPatcher::ApplyPatches(IPlixSaveModel& model, std::string& log) const {
    log.clear();
    for (const auto& patch : patches_) {
        // An empty std::function would throw when called, so it is skipped unlogged.
        if (patch.Func && patch.Func(model)) log += "applied " + patch.Name + "; ";
    }
    log += "done; ";
}

}  // namespace plix
