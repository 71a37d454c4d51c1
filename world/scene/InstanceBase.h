#pragma once
// A scene object of one area loaded from an object template: its area, the reference that
// keeps the template's load, and the object once made (absent when the engine destroyed it).

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/scene/Object.h"
#include "world/scene/WorldSceneObject.h"

namespace tapcast::world {

class InstanceBase {
public:
    InstanceBase(int area, std::string templateKey) : Area(area), AssetRef(std::move(templateKey)) {}
    InstanceBase(const InstanceBase&) = delete;
    InstanceBase& operator=(const InstanceBase&) = delete;
    virtual ~InstanceBase() = default;

    const int Area;
    platform::AssetReference AssetRef;
    platform::scene::Ref<WorldSceneObject> Obj;
    // Template loads in a row that the polls found failed or invalid.
    int FailedLoadsInRow = 0;

    WorldSceneObject* GetObj() const { return Obj.Get(); }
    bool HasObj() const { return Obj.Get() != nullptr; }
    // How warnings name it.
    virtual std::string DebugStr() const = 0;
};

}  // namespace tapcast::world
