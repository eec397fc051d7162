#include "modes/train/bot_name_manager.h"

#include "engine/scene/random.h"
#include "online/profile/user_profile_data.h"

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
    Random& random = Random::Game();
    if (random.Value() >= Instance->_data->DefaultNameProbability) return random.Pick(GetNames());
    return DefaultPlayerName(random.Range(0, 100'000));
}

const std::vector<std::string>& BotNameManager::GetNames() {
    return Instance->_data->Names;
}

}  // namespace redoubt
