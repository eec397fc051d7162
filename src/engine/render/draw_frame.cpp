#include "engine/render/draw_frame.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/interface.h"

namespace redoubt {

const Painter& PaintFrame() {
    static Painter painter;
    painter.Begin();
    Window::FreeGoneTextures();
    painter.background = Colors::kInk;
    if (const Ref<Camera> camera = Camera::Main()) camera->Draw(painter);
    Interface::Paint(painter);
    return painter;
}

void DrawFrame() {
    Window::Show(PaintFrame());
}

Bitmap CaptureFrame() {
    return Window::Capture(PaintFrame());
}

}  // namespace redoubt
