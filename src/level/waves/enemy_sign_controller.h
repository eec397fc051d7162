#pragma once

#include "engine/assets/template.h"

namespace redoubt {

class Image;

/// Where a sign's tip lies on the screen, and how far it is turned from pointing left.
struct SignPose {
    Vec2 position{};
    float rotation = 0;
};

/// On the point if that is on the screen and below the counters along its top, else just inside the nearest edge of
/// that room and pointing out at it. On the point the sign lies to its left, unless the point is nearer the left edge
/// than the sign is long, as where a path begins in a wide window: there it lies to the right and points left, as at an
/// entry beyond that edge, so that none of it is cut. Where it would reach up among the counters, as at a path that
/// begins just below the wave counter, it lies below the point and points up.
SignPose PoseOfSign(Vec2 screenPoint, Vec2 screenSize, Vec2 signSize);

/// The sign that shows for a few seconds where an attack will enter the board.
class EnemySignController : public Component {
public:
    /// Takes one from the interface's pool, to which it returns by itself.
    static void Show(Template<EnemySignController> source, Vec2 boardPosition);

    /// On the board.
    Vec2 mainPos{};

    void calculatePos();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void FrameUpdate() override { calculatePos(); }

private:
    Ref<Image> img;
    /// Kept upright.
    OptionalRef<Object> skullRotation;
};

}  // namespace redoubt
