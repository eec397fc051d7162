#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Keeps the markers that come and go between the board and the HUD, such as the signs at the enemies' entrances.
/// They are its children, and it fills the screen.
class UiPoolManager : public Component {
public:
    static inline Ref<UiPoolManager> Instance;

    /// An inactive copy, for the caller to place and activate.
    template <class T>
    Ref<T> Pop(const Template<T>& source) {
        return PopObject(source.template As<Object>())->template Get<T>();
    }
    /// Deactivates it. Throws for an object that did not come from here.
    void Push(Object& object);

    /// In screen units. It follows the window.
    Vec2 Size() const;

    void OnCreated() override { Instance = this; }

private:
    Ref<Object> PopObject(const Template<>& source);

    /// By the name of the template, which is also that of its copies.
    std::unordered_map<std::string, std::vector<Ref<Object>>> PoolDict;
};

}  // namespace redoubt
