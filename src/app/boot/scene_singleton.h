#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace redoubt {

/// The base of a component of which a scene holds one.
template <class T>
class SceneSingleton : public Component {
public:
    /// Empty if the scene has no active one. Only a miss searches the scene.
    static Ref<T> Instance() {
        static Ref<T> found;
        if (!found) found = Scene::Find<T>();
        return found;
    }
};

}  // namespace redoubt
