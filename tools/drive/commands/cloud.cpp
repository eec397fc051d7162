// A cloud folder inside the home, and the copy of the player's record in it.
#include "platform/settings.h"
#include "platform/storage/cloud_folder.h"
#include "platform/storage/data_folder.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

constexpr std::string_view kCopy = "game-data";

Json ReadCopy() {
    return Json::Parse(CloudFolder::Read(kCopy).value_or("null"));
}

void ArrangeCloud(Arguments& arguments) {
    Driver::RequireNotBooted();
    Settings::Set("cloud_folder", DataFolder::PathOf("cloud").string());
    if (!arguments.Peek().empty()) CloudFolder::Write(kCopy, arguments.Value().Text());
}

const LookSection kCloudSection("cloud", ReadCopy);
const Command kCloud("cloud", "[JSON]", "gives this run a cloud, and puts that record in it", ArrangeCloud);

}  // namespace
}  // namespace redoubt::drive
