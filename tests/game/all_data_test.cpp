/*
 * Checks all the game's data, reporting each fault as a separate failure.
 */
#include <gtest/gtest.h>

#include "engine/assets/data_check.h"

namespace redoubt {
namespace {

TEST(AllData, Loads) {
    for (const std::string& fault : CheckAllData()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace redoubt
