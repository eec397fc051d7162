#pragma once

#include <string>

/// Names for the players that the game makes up, from data/config/usernames.txt: one to a line.
namespace redoubt::RandomNames {

std::string getOne();

}  // namespace redoubt::RandomNames
