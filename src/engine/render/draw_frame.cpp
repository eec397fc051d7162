#include "engine/render/draw_frame.h"

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/interface.h"

namespace redoubt {

const Painter& PaintFrame() {
    static Painter painter;
    // A frame that outgrew the atlas is painted once more, from one page packed afresh, rather than drawn from two.
    for (int pass = 0; pass < 2; ++pass) {
        painter.Begin();
        Window::FreeGoneTextures();
        painter.background = Colors::kInk;
        if (const Ref<Camera> camera = Camera::Main()) camera->Draw(painter);
        Interface::Paint(painter);
        painter.Pack();
        if (!Atlas::Overflowed()) break;
    }
    return painter;
}

void DrawFrame() {
    Window::Show(PaintFrame());
}

Bitmap CaptureFrame() {
    return Window::Capture(PaintFrame());
}

}  // namespace redoubt
