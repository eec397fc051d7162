#include "modes/train/bot_name_manager.h"

#include "engine/scene/random.h"

namespace redoubt {

struct BotNameData : DataAsset {
    std::vector<std::string> Names;
    float DefaultNameProbability = 0;

    void Describe(Fields& fields) override { FIELDS(Names, DefaultNameProbability); }
};

REGISTER_ASSET(BotNameData);
REGISTER_COMPONENT(BotNameManager);

void BotNameManager::Initialize() {
    _data = Asset<BotNameData>::Load("train/BotNameData");
}

std::string BotNameManager::GetRandomName() {
    constexpr int kDigits = 18;
    Random& random = Random::Game();
    if (random.Value() >= Instance->_data->DefaultNameProbability) return random.Pick(GetNames());
    std::string name = "Player_";
    for (int digit = 0; digit < kDigits; ++digit) name += std::to_string(random.Range(0, 10));
    return name;
}

const std::vector<std::string>& BotNameManager::GetNames() {
    return Instance->_data->Names;
}

}  // namespace redoubt
