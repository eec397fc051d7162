#include "engine/render/window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"

namespace redoubt {
namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;
constexpr int kLeastMappedBlock = 1 << 20;
/// Window managers show an icon at most this size, and keep every pixel of it in a property of the window.
constexpr int kLargestIcon = 256;
/// The heap gives back its free pages once this much has been sent to textures.
constexpr std::size_t kTrimmedAfterBytes = 1 << 20;

// They live as long as the process, since any static may hold a picture.
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
bool isOpen = false;
// Textures are freed with the next drawing, and so never at exit, when the graphics driver has already shut down.
std::vector<SDL_Texture*>& retired = *new std::vector<SDL_Texture*>;
std::size_t sentSinceTrim = 0;

void Require(bool succeeded, std::string_view what) {
    if (!succeeded) throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

bool IsOpenGl() {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

/// Without a graphics card, a frame is drawn on threads of its own while the game goes on to the next. Until it is
/// done it holds a copy of all it draws, and every texture that it reads, even one that has gone since. A display
/// makes the game wait for the frame before to be shown, but without one nothing did: dozens of frames piled up, and
/// with them tens of megabytes and the textures of scenes long gone. So a frame is drawn only once the one before has
/// been, while the game's own work on it still runs beside that one.
class LastFrame {
public:
    /// After a frame has been handed over.
    void Sent() {
        Wait();
        if (calls) sent = calls->fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

    /// Waits until all that has been handed over is drawn.
    void Finish() {
        if (!calls) return;
        Wait();
        sent = calls->fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        Wait();
    }

    /// Before the next is drawn.
    void Wait() {
        constexpr GLuint64 kPatienceNanoseconds = 2'000'000'000;
        if (!sent) return;
        calls->wait(sent, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNanoseconds);
        calls->remove(sent);
        sent = nullptr;
    }

private:
    struct Calls {
        PFNGLFENCESYNCPROC fence;
        PFNGLCLIENTWAITSYNCPROC wait;
        PFNGLDELETESYNCPROC remove;
    };
    static std::optional<Calls> Find() {
        if (!IsOpenGl()) return std::nullopt;
        const Calls found{reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync")),
                          reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync")),
                          reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"))};
        if (!found.fence || !found.wait || !found.remove) return std::nullopt;
        return found;
    }

    const std::optional<Calls> calls = Find();
    GLsync sent = nullptr;
};

/// Made with the renderer, whose calls it looks up.
LastFrame& Frames() {
    static LastFrame& frames = *new LastFrame;
    return frames;
}

/// Changes what is drawn to. OpenGL keeps a texture that has been drawn to bound to a framebuffer of its size until
/// another texture of that size is drawn to, and with it the texture's memory, however long ago it was destroyed.
/// Without a graphics card, so it keeps the textures that were read to draw to it, such as the atlas's pages for a
/// canvas, unless that drawing is done before the target changes. So it is finished, and let go of, here.
void SetTarget(SDL_Texture* next) {
    static const auto attach =
        IsOpenGl()
            ? reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"))
            : nullptr;
    SDL_Texture* const current = SDL_GetRenderTarget(renderer);
    if (current && current != next && attach) {
        SDL_RenderFlush(renderer);
        Frames().Finish();
        attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    }
    Require(SDL_SetRenderTarget(renderer, next) == 0, "draw to a picture");
}

void Start(const std::string& title, int width, int height) {
    // Textures, and pictures on their way to them, are blocks of megabytes that live as long as a scene or a frame.
    // Left to itself the allocator would keep such blocks in the heap once one had been freed, and hold on to the
    // memory of a scene that has gone. Without a graphics card, textures themselves lie in main memory.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "use the display");
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
    Require(window, "open a window");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    Require(renderer, "start OpenGL");
}

void StartWithoutDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Start("", 1, 1);
}

/// The painter's vertices as SDL wants them: in pixels, y down, and each batch's texels in shares of its texture.
const std::vector<SDL_Vertex>& InPixels(const Painter& painter) {
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    const float scale = painter.PixelsPerUnit(), top = painter.Size().y;
    for (const Painter::Batch& batch : painter.Batches()) {
        const Vec2 texels(batch.texture->Width(), batch.texture->Height());
        for (const auto& [position, color, uv] : painter.Vertices().subspan(4 * batch.firstQuad, 4 * batch.quadCount)) {
            const Vec2 share = uv / texels;
            vertices.push_back({{position.x * scale, (top - position.y) * scale},
                                {color.r, color.g, color.b, color.a},
                                {share.x, share.y}});
        }
    }
    return vertices;
}

SDL_Rect InPixels(const Painter& painter, const Rect& rect) {
    const auto pixel = [&](float units) { return static_cast<int>(std::lround(units * painter.PixelsPerUnit())); };
    const int left = pixel(rect.min.x), top = pixel(painter.Size().y - rect.max.y);
    return {left, top, pixel(rect.max.x) - left, pixel(painter.Size().y - rect.min.y) - top};
}

const int* QuadIndices(int quadCount) {
    static std::vector<int> indices;
    for (int quad = static_cast<int>(indices.size() / 6); quad < quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    return indices.data();
}

}  // namespace

void Window::Open(const std::string& title) {
    Start(title, Screen::PixelWidth(), Screen::PixelHeight());
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    isOpen = true;
    UpdateScreenSize();
}

bool Window::IsOpen() {
    return isOpen;
}

void Window::SetIcon(const Picture& picture) {
    if (!isOpen || !picture) return;
    Bitmap icon = picture.Source()->read();
    while (icon.width > kLargestIcon || icon.height > kLargestIcon) icon = icon.Halved();
    // The window manager wants each colour apart from its alpha.
    for (Pixel& pixel : icon.pixels) {
        if (pixel.a == 0) continue;
        const auto apart = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = {apart(pixel.r), apart(pixel.g), apart(pixel.b), pixel.a};
    }
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                    icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    Require(surface, "make the window's icon");
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::UpdateScreenSize() {
    if (!isOpen) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    Screen::Resize(width, height);
}

void Window::Resize(int width, int height) {
    if (!isOpen) return;
    SDL_SetWindowSize(window, width, height);
    UpdateScreenSize();
}

void Window::Show(const Painter& painter) {
    Render(painter, nullptr);
    SDL_RenderPresent(renderer);
    Frames().Sent();
}

Bitmap Window::Capture(const Painter& painter) {
    const SDL_Rect whole = InPixels(painter, {{0, 0}, painter.Size()});
    std::optional<Texture> target;
    if (!isOpen) target.emplace(whole.w, whole.h);
    Render(painter, target ? &*target : nullptr);
    Bitmap bitmap(whole.w, whole.h);
    Require(SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), whole.w * 4) == 0,
            "read the frame");
    if (isOpen) SDL_RenderPresent(renderer);
    Frames().Sent();
    return bitmap;
}

void Window::DrawTo(const Picture& canvas, const Painter& painter) {
    Render(painter, canvas.Source()->canvas.get());
}

void Window::FreeGoneTextures() {
    if (retired.empty()) return;
    // Until the frame before is drawn, it holds the textures that it reads: the next pictures would be read while
    // those it showed are still held.
    Frames().Wait();
    SetTarget(nullptr);
    for (SDL_Texture* texture : std::exchange(retired, {})) SDL_DestroyTexture(texture);
    // Without a graphics card the renderer goes on holding the texture it drew with last, destroyed or not, until it
    // draws with another: a page that a repacking replaced stayed in memory beside the new one. A point that reads
    // no texture, and leaves the pixel under it as it was, lets go of it once it has been drawn.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderDrawPoint(renderer, 0, 0);
    SDL_RenderFlush(renderer);
    Frames().Finish();
}

void Window::Render(const Painter& painter, Texture* target) {
    if (!renderer) StartWithoutDisplay();
    Frames().Wait();
    FreeGoneTextures();
    // Uploading may draw, to carry a texture's pixels over to a larger one, so it is done before the frame begins.
    SDL_Texture* const drawnTo = target ? Upload(*target) : nullptr;
    for (const Painter::Batch& batch : painter.Batches()) {
        if (batch.texture != target) Upload(*batch.texture);
    }
    // The pixels of pictures smaller than a mapped block lie in the heap on their way, among what lives on there, and
    // the holes that they leave once sent stay in memory unless the allocator is told to give their pages back.
    if (sentSinceTrim >= kTrimmedAfterBytes) {
        malloc_trim(0);
        sentSinceTrim = 0;
    }
    SetTarget(drawnTo);
    const Pixel background = Pixel::Of(painter.background);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);

    const std::vector<SDL_Vertex>& vertices = InPixels(painter);
    for (const Painter::Batch& batch : painter.Batches()) {
        const SDL_Rect clip = InPixels(painter, batch.clip);
        if (SDL_RectEmpty(&clip) || batch.texture == target) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometry(renderer, batch.texture->_uploaded.get(), &vertices[4 * batch.firstQuad],
                           4 * batch.quadCount, QuadIndices(batch.quadCount), 6 * batch.quadCount);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Texture* Window::Upload(Texture& texture) {
    if (texture._uploadedHeight != texture._height) {
        SDL_Texture* created = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                 texture._width, texture._height);
        Require(created, "create a texture");
        if (SDL_Texture* const smaller = texture._uploaded.get()) {
            const SDL_Rect kept{0, 0, texture._width, texture._uploadedHeight};
            SDL_SetTextureBlendMode(smaller, SDL_BLENDMODE_NONE);
            SetTarget(created);
            Require(SDL_RenderCopy(renderer, smaller, &kept, &kept) == 0, "enlarge a texture");
            // The copy waits in the renderer's queue, while what is written next goes to the texture at once: it
            // must be done first, or it would paint the old rows over what has been written into their gaps since.
            SDL_RenderFlush(renderer);
        }
        texture._uploaded.reset(created, [](SDL_Texture* unused) { retired.push_back(unused); });
        texture._uploadedHeight = texture._height;
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(created, premultiplied);
    }
    // The patch by name rather than a structured binding, which the lambda would capture.
    for (const auto& patch : texture._patches) {
        int top = patch.y;
        const auto write = [&](const Bitmap& band) {
            const SDL_Rect area{patch.x, top, band.width, band.height};
            SDL_UpdateTexture(texture._uploaded.get(), &area, band.pixels.data(), band.width * 4);
            top += band.height;
            sentSinceTrim += band.pixels.size() * sizeof(Pixel);
        };
        if (patch.bands) {
            patch.bands(write);
        } else {
            write(patch.bitmap);
        }
    }
    texture._patches.clear();
    return texture._uploaded.get();
}

}  // namespace redoubt
