#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Painter;

/// Looks straight down on the board from its object's position. Shakes and waves move only what is drawn, so taps keep
/// landing where the player aims; they run in real time.
class Camera : public Component {
public:
    /// The one that fills the screen: the last to be activated of those marked `main`. Without one no board is drawn.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Half the height that it sees, in cells.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    void SetBackground(Color color) { _background = color; }

    /// From the board to screen units.
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 position) const { return ToScreen().Point(position); }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }
    Rect VisibleArea() const;

    /// A magnitude of 2 is a firm jolt, and a roughness of 4 a quick one. Shakes add up.
    void Shake(float magnitude, float roughness, float fadeIn, float fadeOut);
    /// Sends a ripple of light from the middle of the screen out past its corners, over the board.
    void Wave(float seconds);

    /// Paints the board over the painter's whole canvas.
    void Draw(Painter& painter) const;
    /// What it sees now, at this size in pixels. This needs a graphics card, and is too slow for every frame.
    Picture Photograph(int width, int height) const;

private:
    struct Tremor {
        double start;
        float magnitude;
        float roughness;
        float fadeIn;
        float fadeOut;

        float Age() const;
        Vec2 Offset() const;
    };

    Affine ToCanvas(Vec2 canvasSize) const;
    void DrawPlainly(Painter& painter) const;

    float _size = 5;
    Color _background = Colors::kInk;
    bool _main = true;
    std::vector<Tremor> _tremors;
    double _waveStart = 0;
    float _waveSeconds = 0;
};

}  // namespace redoubt
