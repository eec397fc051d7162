/*
 * Saves the frame as a PNG under a folder shared with `SendShotsTo`, booting the game first if
 * need be, or just paints it when that folder is empty.
 */
#include "tools/drive/commands/shot.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_frame.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

std::filesystem::path shotFolder = ".";

void Shoot(Arguments& arguments) {
    if (arguments.Accept("anew")) Atlas::Renew();
    const std::filesystem::path file = shotFolder / arguments.Rest();
    Driver::Boot();
    if (shotFolder.empty()) {
        PaintFrame();  // Faults in drawing show even so.
        return;
    }
    // FILE may name folders of its own: with the default folder, `menus/shop.png` needs `./menus`
    // to be there before the PNG is written.
    create_directories(file.parent_path());
    CaptureFrame().SavePng(file);
}

const Command kShot("shot", "[anew] FILE",
                    "writes a PNG of the frame; `anew` packs all its pictures again first, so that a picture that went "
                    "astray on the graphics card shows against the same frame drawn afresh",
                    Shoot);

}  // namespace

void SendShotsTo(const std::filesystem::path& folder) {
    shotFolder = folder;
}

}  // namespace redoubt::drive
