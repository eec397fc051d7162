/*
 * Draws a name for a simulated rival that is not among those taken, either from the configured
 * list or in the form of a default player name.
 */
#include "modes/train/bot_name_manager.h"

#include <algorithm>
#include <iterator>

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

std::string BotNameManager::GetRandomName(const std::vector<std::string>& taken) {
    Random& random = Random::Game();
    const auto isFree = [&](const std::string& name) { return std::ranges::find(taken, name) == taken.end(); };
    std::vector<std::string> unused;
    std::ranges::copy_if(Instance->_data->Names, std::back_inserter(unused), isFree);
    // With a probability of 0.2, a draw of 0.5 picks a listed name and 0.1 goes on to the default
    // form, as does an exhausted list.
    if (!unused.empty() && random.Value() >= Instance->_data->DefaultNameProbability) return random.Pick(unused);
    for (;;) {
        // Draws again after a collision, so only a free name leaves the loop.
        if (std::string name = DefaultPlayerName(random.Range(0, 100'000)); isFree(name)) return name;
    }
}

}  // namespace redoubt
