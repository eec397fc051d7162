/*
 * Registers one command, which makes a single request to the battery and answers nothing itself.
 */
#include "meta/battery/battery_manager.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

const Command kEnergy("energy", "", "asks the battery for one play, as the modes' start buttons do",
                      [](Arguments&) { BatteryManager::TryStartPlay(); });

}  // namespace
}  // namespace redoubt::drive
