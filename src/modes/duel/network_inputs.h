#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace redoubt {

/// One move of a duel, which both sides apply in the same frame of the simulation.
class NetworkInputs {
public:
    virtual ~NetworkInputs() = default;
    virtual void Exe() {}

    uint32_t frame = 0;
};

using NetworkInputList = std::vector<std::shared_ptr<NetworkInputs>>;

}  // namespace redoubt
