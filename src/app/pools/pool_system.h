#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/pools/pool_object_component.h"
#include "engine/assets/template.h"

namespace redoubt {

/// Where the pooled templates lie. If two have one name, that of the earlier folder is used.
class PoolResourceData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> Folders;
};

/// The pools behind `PoolObjectManager`.
class PoolSystem {
public:
    /// Free objects wait below the root.
    explicit PoolSystem(Ref<Object> root) : _poolRoot(root) {}

    void RegisterAll(const PoolResourceData& data);
    void RegisterObject(Template<> source);
    bool HasPool(const std::string& id) const { return _pools.contains(id); }

    Ref<Object> GetObject(const std::string& id, Ref<Object> parent, std::optional<Vec2> position);
    void BackToPool(Object& object);

private:
    struct Pool {
        Template<> source;
        /// Empty until the pool is first used.
        Ref<Object> holder;
        /// Copies that have come back, the latest last. One that has since died or been taken out of the pool by
        /// other means is passed over when it is reached, so that taking a copy never walks the whole pool.
        std::vector<Ref<PoolObjectComponent>> free;
        int made = 0;
    };

    Ref<PoolObjectComponent> FreeCopy(Pool& pool);
    static Ref<PoolObjectComponent> CreateObject(Pool& pool);

    Ref<Object> _poolRoot;
    std::map<std::string, Pool> _pools;
};

}  // namespace redoubt
