#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/saves/IPlixSaveModel.h"

namespace plix {

// A named change to a loaded model; Func returns true when it changed the model.
struct Patch {
    std::string Name;
    std::function<bool(IPlixSaveModel&)> Func;
};

// Runs the patches on every loaded model, in the order they were added.
class PlixPatcher {
public:
    void AddPatch(std::string name, std::function<bool(IPlixSaveModel&)> func);

    // log: "applied <name>; " for each patch that changed the model, then "done; ". An
    // exception of a patch ends the run and reaches the caller.
    void ApplyPatches(IPlixSaveModel& model, std::string& log) const;

    const std::vector<Patch>& Patches() const { return patches_; }

private:
    std::vector<Patch> patches_;
};

}  // namespace plix
