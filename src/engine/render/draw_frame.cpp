#include "engine/render/draw_frame.h"

#include "engine/render/painter.h"
#include "engine/render/window.h"

namespace redoubt {

const Painter& PaintFrame() {
    static Painter painter;
    painter.Begin();
    return painter;
}

void DrawFrame() {
    Window::Show(PaintFrame());
}

Bitmap CaptureFrame() {
    return Window::Capture(PaintFrame());
}

}  // namespace redoubt
