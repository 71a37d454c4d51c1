#pragma once

namespace plix {

// Marks the root of a model that the saver stores; patches see the model through it.
class IPlixSaveModel {
public:
    IPlixSaveModel() = default;
    IPlixSaveModel(const IPlixSaveModel&) = default;
    IPlixSaveModel(IPlixSaveModel&&) = default;
    IPlixSaveModel& operator=(const IPlixSaveModel&) = default;
    IPlixSaveModel& operator=(IPlixSaveModel&&) = default;
    virtual ~IPlixSaveModel() = default;
};

}  // namespace plix
