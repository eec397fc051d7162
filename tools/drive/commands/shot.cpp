#include "tools/drive/commands/shot.h"

#include "engine/render/draw_frame.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

std::filesystem::path shotFolder = ".";

const Command kShot("shot", "FILE", "writes a PNG of the frame", [](Arguments& arguments) {
    const std::filesystem::path file = shotFolder / arguments.Rest();
    Driver::Boot();
    if (shotFolder.empty()) {
        PaintFrame();  // Faults in drawing show even so.
        return;
    }
    create_directories(file.parent_path());
    CaptureFrame().SavePng(file);
});

}  // namespace

void SendShotsTo(const std::filesystem::path& folder) {
    shotFolder = folder;
}

}  // namespace redoubt::drive
