#pragma once

#include <vector>

#include "modes/duel/bot/ai.h"

namespace redoubt {

struct Wave;

/// The sums by which the duel bot judges its defence. Lengths are cells and times are seconds.
namespace Forecast {

struct Gun {
    /// The length of road in its reach.
    float road = 0;
    float damage = 0;
    float reload = 1;
    /// Of a sniper: the share of that road along which it shoots through a file, and the factor from hit to hit.
    bool pierces = false;
    float piercingShare = 0;
    float piercingFactor = 1;
};

/// Enemies of one kind, one behind the other.
struct File {
    int count = 0;
    float health = 0;
    float speed = 1;
    float interval = 0;
};

bool KillsAll(const std::vector<Gun>& guns, const File& file);

/// The cannon if the wave's armour outweighs its infantry and jeeps, else the machine gun.
Towers AnswerTo(const Wave& wave);

}  // namespace Forecast
}  // namespace redoubt
