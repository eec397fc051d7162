#pragma once

#include "app/boot/base_initializer.h"
#include "engine/assets/asset.h"

namespace redoubt {

struct BotNameData;

/// Names the player's simulated rivals.
class BotNameManager : public Manager<BotNameManager> {
public:
    /// Now and then one like the name that a new player is given.
    static std::string GetRandomName();
    static const std::vector<std::string>& GetNames();

private:
    void Initialize() override;

    Asset<BotNameData> _data;
};

}  // namespace redoubt
