#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/template.h"

namespace redoubt {

/// A scene's own pool for effects and other short-lived objects, by the name of their template. It needs no list of
/// what it holds, and everything in it goes with the scene.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> Instance;

    /// An inactive copy for the caller to place and activate. It must keep its name.
    template <class T>
    static Ref<T> Pop(Template<T> source) {
        return detail::Required<T>(*Instance->Take(source.template As<Object>()));
    }
    /// An active copy at that position.
    static Ref<Object> Show(Template<> source, Vec2 position);
    /// Harmless for one that is back already, or gone.
    static void Push(Ref<Object> object);

    void OnCreated() override { Instance = this; }

private:
    Ref<Object> Take(Template<> source);

    std::map<std::string, std::vector<Ref<Object>>> PoolDict;
};

}  // namespace redoubt
