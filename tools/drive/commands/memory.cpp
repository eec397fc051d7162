#include <fstream>
#include <string_view>

#include "engine/render/atlas.h"
#include "engine/scene/scene.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

/// In kibibytes, as the system counts the pages that the process holds (`VmRSS`) or has held at most (`VmHWM`); 0
/// where it does not say.
int64_t StatusKibibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
    }
    return 0;
}

int64_t ObjectsIn(const Object& tree) {
    int64_t count = 0;
    tree.Visit(Search::All, [&](const Object&) { ++count; });
    return count;
}

/// For long plays: what the game holds should level off, however long it runs, and `peak` is the most it has held
/// since it started. `texels` are the atlas's, which a drawing driver holds in main memory, four bytes each.
const LookSection kMemory("memory", [] {
    return Json(Json::Members{{"resident", StatusKibibytes("VmRSS:")},
                              {"peak", StatusKibibytes("VmHWM:")},
                              {"objects", ObjectsIn(Scene::Root()) + ObjectsIn(Scene::Kept())},
                              {"texels", Atlas::HeldPixels()}});
});

}  // namespace
}  // namespace redoubt::drive
