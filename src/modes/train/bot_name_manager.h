#pragma once

#include "app/boot/base_initializer.h"
#include "engine/assets/asset.h"

namespace redoubt {

struct BotNameData;

/// Names the player's simulated rivals.
class BotNameManager : public Manager<BotNameManager> {
public:
    /// None of `taken`, so that the racers of one race can be told apart. Now and then one like the name that a new
    /// player is given.
    static std::string GetRandomName(const std::vector<std::string>& taken);

private:
    void Initialize() override;

    Asset<BotNameData> _data;
};

}  // namespace redoubt
