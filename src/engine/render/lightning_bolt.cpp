/*
 * Shapes a jagged arc by midpoint displacement: `Strike` works out sideways offsets on activation
 * and whenever the flicker time runs out, and `Draw` lays them across whatever line joins the ends
 * at that moment.
 */
#include "engine/render/lightning_bolt.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace redoubt {
namespace {

/// How much less each finer level of kinks strays.
constexpr float kCalming = 0.65f;
constexpr float kCoreShare = 0.35f;

}  // namespace

REGISTER_COMPONENT(LightningBolt);

void LightningBolt::Describe(Fields& fields) {
    Band::Describe(fields);
    FIELDS(_start, _end, _chaos, _flicker);
}

void LightningBolt::SetEnds(Vec2 start, Vec2 end) {
    _startPoint = start;
    _endPoint = end;
}

void LightningBolt::FrameUpdate() {
    _untilStrike -= Time::Delta();
    if (_untilStrike < 0) Strike();
}

void LightningBolt::Strike() {
    _untilStrike = _flicker;
    float reach = _chaos;
    // Each pass sets the points midway between those already set: 8, then 4 and 12, then 2, 6, 10
    // and 14, then the odd ones. The first and last are never written and stay 0, so the arc meets
    // its ends.
    for (int half = kPieces / 2; half > 0; half /= 2, reach *= kCalming) {
        for (int i = half; i < kPieces; i += 2 * half) {
            _strays[i] = (_strays[i - half] + _strays[i + half]) / 2 + Random::Looks().Range(-reach, reach);
        }
    }
}

void LightningBolt::Draw(Painter& painter, const View& view) const {
    const Vec2 start = _start ? _start->Position() : _startPoint;
    // `left` is as long as `ahead`, so a stray of 0.1 on a bolt 5 long moves a point by 0.5.
    const Vec2 ahead = (_end ? _end->Position() : _endPoint) - start, left(-ahead.y, ahead.x);
    std::vector<StrokePoint>& stroke = Scratch();
    const Profile profile(*this);
    for (const float stray : _strays) {
        const float along = static_cast<float>(stroke.size()) / kPieces;
        stroke.push_back(profile.At(start + ahead * along + left * stray, along));
    }
    StrokeStyle style = Style(view);
    DrawStroke(painter, view.toScreen, stroke, style);

    for (StrokePoint& point : stroke) {
        point.width *= kCoreShare;
        point.color = Colors::kWhite.WithAlpha(point.color.a);
    }
    style.picture = {};
    DrawStroke(painter, view.toScreen, stroke, style);
}

}  // namespace redoubt
