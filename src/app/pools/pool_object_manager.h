#pragma once

#include <memory>
#include <string>

#include "app/boot/base_initializer.h"
#include "app/pools/pool_ids.h"
#include "engine/assets/template.h"

namespace redoubt {

class PoolSystem;

/// Lends out the objects that come and go often. The pool "Chain" is the template data/pools/GROUP/**/Chain.yaml, or a
/// variant of that name; it is filled when it is first used and grows when all its copies are out.
///
/// What is handed out is active and stays out until it is given back, or until a scene begins to load while it is
/// active. It comes as its last user left it, so its components reset themselves in `OnActivated`.
class PoolObjectManager : public Manager<PoolObjectManager> {
public:
    PoolObjectManager();
    ~PoolObjectManager() override;

    /// `GetObject<Chain>(PoolIds::CHAIN, parent)`: it is under the parent before it is activated. Empty if there is no
    /// such pool, which is logged.
    template <class T = Object>
    static Ref<T> GetObject(const std::string& id, Ref<Object> parent = nullptr) {
        return As<T>(Take(id, parent, std::nullopt));
    }
    /// It is also at that position on the board or the screen before it is activated.
    template <class T = Object>
    static Ref<T> GetObject(const std::string& id, Vec2 initialPosition, Ref<Object> parent = nullptr) {
        return As<T>(Take(id, parent, initialPosition));
    }

    /// Harmless for one that is back already, or gone.
    static void BackToPool(Ref<Object> object);
    static void BackToPool(Ref<Component> component);

    static bool IsReady() { return static_cast<bool>(Instance); }
    static bool HasPool(const std::string& id);
    /// Makes a pool of a template from elsewhere, under the template's name. The first of a name wins.
    static void RegisterObject(Template<> source);

private:
    void Initialize() override;
    static Ref<Object> Take(const std::string& id, Ref<Object> parent, std::optional<Vec2> position);

    template <class T>
    static Ref<T> As(Ref<Object> object) {
        return object ? detail::Required<T>(*object) : Ref<T>();
    }

    std::unique_ptr<PoolSystem> _poolSystem;
};

}  // namespace redoubt
