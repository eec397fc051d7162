#pragma once

#include "base/geometry.h"

namespace redoubt {

class Object;

/// Whatever a turret, a power or a marker can aim at. Hold it as a `Ref<ITargetable>`.
class ITargetable {
public:
    virtual Vec2 Center() const = 0;
    /// False while it waits in its pool.
    virtual bool IsActive() const = 0;
    virtual Object& SceneObject() const = 0;

protected:
    ~ITargetable() = default;
};

}  // namespace redoubt
