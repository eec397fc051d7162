/*
 * Paints an enemy from flat arrays of parts and overlays and plays its looping clips on them, in
 * place of the tree's own sprites and animator. TakeOver comes first: it picks the pieces, ties
 * the clip tracks to joints, copies the starting state and switches the originals off, or leaves
 * them at work if anything does not fit. Restart and Advance then pose the layers, whose joints
 * write placements, colours and pictures, and Draw combines the cached local transforms. Later
 * changes to the body's or a piece's object must be passed on through Reread, Turned, Show or
 * ShowPicture.
 */
#include "level/enemies/views/enemy_figure.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <span>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"

namespace redoubt {
namespace {

static_assert(Clips::kLayerCount == 4);

// These are the properties held in a Placement, so writing one calls for a new local transform.
// The body, unless it is a piece, accepts no others.
bool MovesPlacement(Property property) {
    switch (property) {
        case Property::position:
        case Property::x:
        case Property::y:
        case Property::rotation:
        case Property::scale:
        case Property::scaleX:
        case Property::scaleY: return true;
        default: return false;
    }
}

// Together with the placement properties these are all that a clip may move on a piece; a track of
// any other makes BindClips give up.
bool MovesLook(Property property) {
    return property == Property::alpha || property == Property::color || property == Property::picture;
}

/// What of a part a property moves, so that two that share it write over each other.
int FieldOf(Property property) {
    // Position and x both give 0, so a part with a joint for each has neither alone. The offset of
    // 3 in the default keeps the remaining properties clear of the three shared groups.
    switch (property) {
        case Property::position:
        case Property::x:
        case Property::y: return 0;
        case Property::scale:
        case Property::scaleX:
        case Property::scaleY: return 1;
        case Property::alpha:
        case Property::color: return 2;
        default: return 3 + static_cast<int>(property);
    }
}

/// A part or an overlay paints only its sprite, the whole of its picture, and has nothing below it.
const Sprite* PlainSprite(const Object& object) {
    // Exactly one component is demanded because TakeOver and Copy later take the front component
    // to be the sprite without looking again.
    if (object.ChildCount() > 0 || object.Components().size() != 1) return nullptr;
    const auto* sprite = dynamic_cast<const Sprite*>(object.Components().front().get());
    return sprite != nullptr && sprite->IsEnabled() && sprite->IsPlain() ? sprite : nullptr;
}

}  // namespace

REGISTER_COMPONENT(EnemyFigure);

void EnemyFigure::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_body);
}

void EnemyFigure::Placement::CopyFrom(const Object& object) {
    origin = object.Origin();
    position = object.LocalPosition();
    scale = object.LocalScale();
    rotation = object.LocalRotation();
    // The facing must match the rotation whenever either is written: Local builds from the facing,
    // and Set leaves it alone when the rotation has not changed.
    facing = Direction(rotation);
}

void EnemyFigure::Placement::CopyRotationFrom(const Object& object) {
    rotation = object.LocalRotation();
    facing = object.LocalFacing();
}

Affine EnemyFigure::Placement::Local() const {
    return Object::LocalSpaceOf(origin, position, facing, scale);
}

bool EnemyFigure::TakeOver() {
    // Only the first call tries; later ones repeat its outcome, even if the tree has changed in
    // the meantime.
    if (std::exchange(_tookOver, true)) return _inCharge;
    // The body has to hang directly from the host, since Draw places it by the host's space alone.
    // FindParts goes before BindClips, which looks its targets up among the pieces. Either may
    // stop half way, so a failure empties the counts, after which the lookups find nothing and the
    // layer loops do not run.
    if (!IsEnabled() || !_body || _body->Parent().Get() != &Host() || !FindParts() || !BindClips()) {
        _partCount = _overlayCount = _jointCount = _layerCount = 0;
        _overlaysShown = 0;
        _layers = {};
        _bound.clear();
        return false;
    }
    _inCharge = true;
    // The body's placement must be copied before the rests are read below, as Get answers from
    // these copies and not from the object.
    Reread(*_body);
    // The sprites stop painting but stay on as the source from which Reread takes picture and
    // colour. Switching one on again would paint its piece twice.
    for (int index = 0; index < PieceCount(); ++index) {
        // Whatever the object holds of its sprite is the piece's now.
        const_cast<Object&>(*_objects[index]).Components().front()->SetEnabled(false);
    }
    // Left enabled, the animator would go on playing the same clips on the objects beside the
    // figure.
    if (const Ref<Animator> animator = _body->Get<Animator>()) animator->SetEnabled(false);
    for (int index = 0; index < _jointCount; ++index) {
        const Joint& joint = _joints[index];
        // One rest for each joint, at the same index, taken before any clip has posed the figure.
        // Rest depends on both.
        _rests.push_back(
            {Get(joint), joint.property == Property::picture
                             ? (joint.part >= 0 ? _parts[joint.part].picture : _bound[joint.bound].GetPicture())
                             : Picture()});
    }
    // Parts come first and are sorted, so this is the lowest order among them, and the figure
    // takes its place there among the other drawables.
    SetOrder(_sources.front().order);
    return true;
}

// Say the shown sprites have orders 1, 2 and 3, a hidden one 4, and some other drawable 5. The
// parts' ceiling is then 4 and the overlays' 5, so the first three become parts and the hidden one
// an overlay, while a sprite at 6 keeps painting itself.
bool EnemyFigure::FindParts() {
    struct Candidate {
        const Object* object;
        const Sprite* sprite;
    };
    std::vector<Candidate> candidates;
    std::vector<int> otherOrders;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        const Object* parent = object.Parent().Get();
        // Only direct children of the host or the body qualify, because a piece records no more
        // than which of those two spaces it is in.
        const Sprite* sprite = parent == &Host() || parent == _body.Get() ? PlainSprite(object) : nullptr;
        if (sprite != nullptr) {
            candidates.push_back({&object, sprite});
        } else if (&object != &Host()) {
            // The group on the figure's own object is what paints it, and orders it among the rest of the board.
            for (const auto& component : object.Components()) {
                // A drawable counts here even while it is disabled or inactive.
                const auto* drawable = dynamic_cast<const Drawable*>(component.get());
                if (drawable != nullptr && drawable != this) otherOrders.push_back(drawable->Order());
            }
        }
        for (int child = 0; child < object.ChildCount(); ++child) self(self, object.Child(child));
    };
    visit(visit, Host());
    // In the order that the group paints them: by order, and else as they stand in the tree, as visited.
    std::ranges::stable_sort(candidates, {}, [](const Candidate& c) { return c.sprite->Order(); });
    const auto shown = [](const Candidate& c) { return c.object->IsActive(); };
    const auto firstShown = std::ranges::find_if(candidates, shown);
    // With nothing shown there is no order to start the parts from.
    if (firstShown == candidates.end()) return false;
    const int lowest = firstShown->sprite->Order();
    // The lowest order at or above `from` of what the figure does not paint.
    const auto ceilingFrom = [&](int from, bool countHidden) {
        int ceiling = INT_MAX;
        for (const int order : otherOrders) {
            // An order equal to `from` counts too. If another drawable shares the lowest shown
            // order, the parts' ceiling falls on it, no part is left and the takeover is refused.
            if (order >= from) ceiling = std::min(ceiling, order);
        }
        for (const Candidate& candidate : candidates) {
            const int order = candidate.sprite->Order();
            if (countHidden && !shown(candidate) && order >= from) ceiling = std::min(ceiling, order);
        }
        return ceiling;
    };
    // The parts are painted as one, so nothing else of the figure may come between them; the overlays follow them,
    // up to the first drawable that is neither.
    const int partsCeiling = ceilingFrom(lowest, true);
    // Only a hidden piece that set the first ceiling leaves room for overlays. If another drawable
    // set it, both ceilings are equal and there are none.
    const int overlaysCeiling = ceilingFrom(partsCeiling, false);
    std::vector<Candidate> parts, overlays;
    for (const Candidate& candidate : candidates) {
        const int order = candidate.sprite->Order();
        if (order < partsCeiling && shown(candidate)) {
            parts.push_back(candidate);
        } else if (order >= partsCeiling && order < overlaysCeiling) {
            // A hidden candidate below the lowest part reaches neither list and stays with its own
            // sprite.
            overlays.push_back(candidate);
        }
    }
    if (parts.empty() || parts.size() > kMostPieces) return false;
    // Those past the room are left to their sprites, painted after the figure as before.
    overlays.resize(std::min<std::size_t>(overlays.size(), kMostPieces - parts.size()));

    // Parts fill the first indices and overlays follow. Show and Draw count on this when they turn
    // an index into an overlay's bit and back.
    for (const std::vector<Candidate>* pieces : {&parts, &overlays}) {
        for (const Candidate& candidate : *pieces) {
            const int index = PieceCount();
            _objects[index] = candidate.object;
            _sources[index] = {.order = candidate.sprite->Order()};
            Part& piece = _parts[index];
            piece.onBody = candidate.object->Parent().Get() == _body.Get();
            // The default view serves only to learn the look and the blending. These and the flips
            // are read just this once, so a later change of them on the sprite goes unnoticed.
            const Paint paint = candidate.sprite->PaintIn(View{});
            piece.look = paint.look;
            piece.additive = paint.additive;
            piece.flipX = candidate.sprite->FlipX();
            piece.flipY = candidate.sprite->FlipY();
            // Overlay 0 has bit 0, whatever its index among the pieces. The mask is 16 bits wide,
            // so there must be no more overlays than that.
            if (pieces == &overlays && shown(candidate))
                _overlaysShown |= static_cast<std::uint16_t>(1U << _overlayCount);
            // The count has to grow before Reread, which finds the piece by searching only as many
            // objects as are counted.
            ++(pieces == &parts ? _partCount : _overlayCount);
            Reread(*candidate.object);
        }
    }
    return true;
}

bool EnemyFigure::BindClips() {
    const Ref<Animator> animator = _body->Get<Animator>();
    // Without an animator the figure is simply still, which is fine; one that is switched off is a
    // reason to refuse.
    if (!animator || !animator->IsEnabled()) return !animator;
    const Clips& clips = animator->AllClips();
    for (int index = 0; index < Clips::kLayerCount; ++index) {
        // As an animator plays on each layer the first clip that plays by default.
        const auto clip =
            std::ranges::find_if(clips.all, [&](const Clip& each) { return each.isDefault && each.layer == index; });
        // Layers without a default clip take no slot, so an index in `_layers` is not the clip's
        // own layer number.
        if (clip == clips.all.end()) continue;
        // Advance can only loop: it neither ends a clip nor fires cues. The length also divides
        // the time there, so it must be above zero, and this form of the test turns away NaN as
        // well.
        if (!clip->loop || !clip->cues.empty() || !(clip->length > 0)) return false;
        Layer& layer = _layers[_layerCount++];
        layer = {.length = clip->length, .firstJoint = _jointCount};
        for (const Track& track : clip->tracks) {
            const Ref<Object> object = track.path.empty() ? _body : _body->Find(track.path);
            if (!object || _jointCount == kMostJoints) return false;
            // The joint points into the animator's clips, which therefore must stay where they are
            // for as long as the figure plays.
            Joint joint{.track = &track, .property = track.property};
            if (const int piece = PieceOf(*object); piece >= 0) {
                if (!MovesPlacement(track.property) && !MovesLook(track.property)) return false;
                joint.part = static_cast<std::int8_t>(piece);
                _sources[piece].isJointed = true;
            } else {
                if (object == _body && !MovesPlacement(track.property)) return false;
                // A body joint has both a part and a bound property, so that Set moves the real
                // object too, and with it whatever hangs there without being a piece.
                if (object == _body) joint.part = Joint::kBody;
                joint.bound = static_cast<std::int8_t>(_bound.size());
                _bound.emplace_back(*object, track.property);
            }
            // Two clips that move one thing would take turns with it, as the animator's layers do: left to it.
            for (int other = 0; other < _jointCount; ++other) {
                const Joint& earlier = _joints[other];
                const bool sameTarget = joint.part >= 0 ? earlier.part == joint.part
                                                        : earlier.part == joint.part && earlier.bound >= 0 &&
                                                              track.path == earlier.track->path;
                // Only the same property is refused. Position and x on one part both pass, and
                // lose `alone` below instead.
                if (sameTarget && earlier.property == joint.property) return false;
            }
            _joints[_jointCount++] = joint;
        }
        layer.jointCount = static_cast<std::uint8_t>(_jointCount - layer.firstJoint);
    }
    // A value that another joint writes over as well must be written in every frame, in its turn.
    for (Joint& joint : std::span(_joints).first(_jointCount)) {
        // Joints elsewhere share one part number and may clear each other's flag across different
        // objects. That changes nothing, as Pose heeds it only for pieces.
        joint.alone = std::ranges::none_of(std::span(_joints).first(_jointCount), [&](const Joint& other) {
            return &other != &joint && other.part == joint.part && FieldOf(other.property) == FieldOf(joint.property);
        });
    }
    return true;
}

void EnemyFigure::Reread(const Object& object) {
    Copy(object, true);
}

// Takes only the rotation and leaves position, scale, picture and colour as last copied or posed.
void EnemyFigure::Turned(const Object& object) {
    Copy(object, false);
}

bool EnemyFigure::Show(const Object& overlay, bool shown) {
    const int index = PieceOf(overlay);
    // This covers both a part and an unknown object, whose index is -1. With three parts, index 4
    // is the overlay of bit 1.
    if (index < _partCount) return false;
    const auto bit = static_cast<std::uint16_t>(1U << (index - _partCount));
    _overlaysShown = shown ? _overlaysShown | bit : _overlaysShown & ~bit;
    return true;
}

// False means that the figure does not paint this object, as before a takeover or after a failed
// one, and the caller has to change the object itself.
bool EnemyFigure::ShowPicture(const Object& object, const Picture& picture) {
    const int index = PieceOf(object);
    if (index < 0) return false;
    _parts[index].picture = picture;
    if (_sources[index].isJointed) ForgetPosing(index);
    return true;
}

int EnemyFigure::PieceOf(const Object& object) const {
    const auto end = _objects.begin() + PieceCount();
    const auto found = std::ranges::find(_objects.begin(), end, &object);
    return found != end ? static_cast<int>(found - _objects.begin()) : -1;
}

void EnemyFigure::Copy(const Object& object, bool wholly) {
    const auto copy = [&](Placement& placement) {
        wholly ? placement.CopyFrom(object) : placement.CopyRotationFrom(object);
    };
    if (&object == _body.Get()) {
        // The body's joints need no ForgetPosing: with a negative part they are never still, so
        // each pose writes them anyway.
        copy(_bodyPlacement);
        _bodyLocal = _bodyPlacement.Local();
        return;
    }
    const int index = PieceOf(object);
    if (index < 0) return;
    PartSource& source = _sources[index];
    Part& piece = _parts[index];
    copy(source.placement);
    piece.local = source.placement.Local();
    if (wholly) {
        const auto& sprite = static_cast<const Sprite&>(*object.Components().front());
        piece.picture = sprite.GetPicture();
        piece.color = sprite.GetColor();
    }
    // What it shows may differ now from what the clips last gave it.
    if (source.isJointed) ForgetPosing(index);
}

const Picture* EnemyFigure::PictureOf(const Object& object) const {
    const int index = PieceOf(object);
    return index >= 0 ? &_parts[index].picture : nullptr;
}

// Tells which 64-byte blocks posing goes through: those of the layers, up to and including
// `_layerCount`, which must be declared after them, and those from the lowest to the highest
// placement that a joint moves.
std::array<EnemyFigure::Lines, 2> EnemyFigure::LinesPlayed() const {
    // From the first byte to the one before `end`.
    const auto span = [](const void* from, const void* end) {
        constexpr std::uintptr_t kLine = 64;
        const auto first = reinterpret_cast<std::uintptr_t>(from) / kLine;
        // The byte before `end` decides: from 100 to 192 the blocks are 1 and 2, while counting
        // `end` itself would add a third.
        const auto last = (reinterpret_cast<std::uintptr_t>(end) - 1) / kLine;
        return Lines{from, static_cast<std::uint8_t>(last - first + 1)};
    };
    std::array<Lines, 2> lines{};
    if (_layerCount == 0) return lines;
    lines[0] = span(&_layers, &_layerCount + 1);
    const Placement* lowest = nullptr;
    const Placement* highest = nullptr;
    for (const Joint& joint : std::span(_joints).first(_jointCount)) {
        if (joint.part == Joint::kElsewhere || !MovesPlacement(joint.property)) continue;
        const Placement* placement = &PlacementOf(joint);
        if (lowest == nullptr || placement < lowest) lowest = placement;
        if (highest == nullptr || placement > highest) highest = placement;
    }
    if (lowest != nullptr) lines[1] = span(lowest, highest + 1);
    return lines;
}

void EnemyFigure::Restart() {
    if (!_inCharge) return;
    // Every joint's value is read before any layer poses, since one layer may write a field that a
    // joint of the next reads, as position and x do. The stretch is forgotten because stillness
    // was judged against the old value.
    for (Joint& joint : std::span(_joints).first(_jointCount)) {
        joint.found = Get(joint);
        joint.ForgetStretch();
    }
    for (Layer& layer : std::span(_layers).first(_layerCount)) {
        layer.time = 0;
        layer.Wake();
        Pose(layer);
    }
}

void EnemyFigure::Advance(float seconds) {
    // As an animator's layers go on: a loop that reaches its end starts again. A figure that is not in charge has none.
    for (Layer& layer : std::span(_layers).first(_layerCount)) {
        const float length = layer.length;
        layer.time += seconds;
        // With a length of 1, a time of 1.03 becomes 0.03. A time within the tolerance short of 1
        // is first raised to 1 and so gives 0, where the remainder alone would leave it at the
        // end.
        if (layer.time + kTimeTolerance >= length) layer.time = std::fmod(std::max<double>(layer.time, length), length);
        Pose(layer);
    }
}

// Puts back the values from the takeover but leaves each layer's time, so a following Advance goes
// on from there; Restart begins anew.
void EnemyFigure::Rest() {
    if (!_inCharge) return;
    // Backwards, as an animator does, though no two of these overlap.
    for (int index = _jointCount - 1; index >= 0; --index) {
        Joint& joint = _joints[index];
        Set(joint, _rests[index].value);
        // A picture does not fit in a PropertyValue, so it is kept and set apart from the value.
        if (joint.property == Property::picture) SetPicture(joint, _rests[index].picture);
        joint.ForgetStretch();
    }
    for (Layer& layer : std::span(_layers).first(_layerCount)) layer.Wake();
}

// Needed after a change from outside, or a joint in the same stretch would take its last value to
// be still in place. All layers are woken rather than searched for the part; those without it
// merely check their joints once more.
void EnemyFigure::ForgetPosing(int part) {
    for (Joint& joint : std::span(_joints).first(_jointCount)) {
        if (joint.part == part) joint.ForgetStretch();
    }
    for (Layer& layer : std::span(_layers).first(_layerCount)) layer.Wake();
}

void EnemyFigure::Pose(Layer& layer) {
    // The time is a double, and one just short of the length may round up in a float.
    const float time = std::min(static_cast<float>(layer.time), layer.length);
    // In a quiet span no joint has anything to write, so the whole layer is passed over.
    if (layer.quietFrom <= time && time < layer.quietUntil) return;
    bool quiet = true;
    float quietFrom = -std::numeric_limits<float>::infinity(), quietUntil = std::numeric_limits<float>::infinity();
    for (Joint& joint : std::span(_joints).subspan(layer.firstJoint, layer.jointCount)) {
        const Track& track = *joint.track;
        // Within the stretch of the last frame a part shows the same picture, and keeps a value that the keys hold
        // still, as only the figure sets them; and any other value comes from the same keys.
        const bool sameStretch = joint.stretchStart <= time && time < joint.stretchEnd;
        if (!sameStretch) {
            joint.stretch = static_cast<std::int16_t>(track.StretchAt(time));
            joint.stretchStart = track.StretchStart(joint.stretch);
            joint.stretchEnd = track.StretchEnd(joint.stretch);
            // Only a piece can be still, as objects elsewhere may be changed by others. Whether
            // the keys hold it can depend on the value found at the restart.
            joint.still = joint.part >= 0 && joint.alone && track.HoldsStill(joint.stretch, joint.found);
        }
        if (joint.property == Property::picture) {
            // A piece gets its picture once per stretch; an object elsewhere gets it at every pose
            // of the layer.
            if (!sameStretch || joint.part < 0) SetPicture(joint, track.PictureIn(joint.stretch));
        } else if (!sameStretch || !joint.still) {
            Set(joint, track.ValueIn(joint.stretch, time, joint.found));
        }
        quiet = quiet && joint.part >= 0 && (joint.property == Property::picture || joint.still);
        // The quiet span is where all the stretches overlap: 0 to 0.5 and 0.2 to 0.8 give 0.2 to
        // 0.5.
        quietFrom = std::max(quietFrom, joint.stretchStart);
        quietUntil = std::min(quietUntil, joint.stretchEnd);
    }
    if (quiet) {
        layer.quietFrom = quietFrom, layer.quietUntil = quietUntil;
    } else {
        // A span left from earlier in the loop would otherwise swallow frames when the time comes
        // round to it again.
        layer.Wake();
    }
}

// Anything but a piece gets the body's placement, so callers must first rule out joints that are
// elsewhere.
EnemyFigure::Placement& EnemyFigure::PlacementOf(const Joint& joint) {
    return joint.part >= 0 ? _sources[joint.part].placement : _bodyPlacement;
}

const EnemyFigure::Placement& EnemyFigure::PlacementOf(const Joint& joint) const {
    return joint.part >= 0 ? _sources[joint.part].placement : _bodyPlacement;
}

// Draw reads only the cached transforms, so a placement changed without this would not show.
void EnemyFigure::Moved(const Joint& joint) {
    if (joint.part >= 0) {
        _parts[joint.part].local = _sources[joint.part].placement.Local();
    } else {
        _bodyLocal = _bodyPlacement.Local();
    }
}

// What follows reads and sets a part's or the body's properties as `BoundProperty` does an object's.

PropertyValue EnemyFigure::Get(const Joint& joint) const {
    if (joint.part == Joint::kElsewhere) return _bound[joint.bound].Get();
    const Placement& placement = PlacementOf(joint);
    switch (joint.property) {
        case Property::position: return ToPropertyValue(placement.position);
        case Property::x: return ToPropertyValue(placement.position.x);
        case Property::y: return ToPropertyValue(placement.position.y);
        case Property::rotation: return ToPropertyValue(placement.rotation);
        case Property::scale: return ToPropertyValue(placement.scale);
        case Property::scaleX: return ToPropertyValue(placement.scale.x);
        case Property::scaleY: return ToPropertyValue(placement.scale.y);
        // The part is a real index here, since BindClips refuses a track of the body's look.
        case Property::alpha: return ToPropertyValue(_parts[joint.part].color.a);
        case Property::color: return ToPropertyValue(_parts[joint.part].color);
        default: return {};
    }
}

void EnemyFigure::Set(const Joint& joint, PropertyValue value) {
    if (joint.bound >= 0) _bound[joint.bound].Set(value);
    if (joint.part == Joint::kElsewhere) return;
    Placement& placement = PlacementOf(joint);
    // An ease may overshoot, which a colour or a share cannot.
    const PropertyValue share = glm::clamp(value, 0.f, 1.f);
    switch (joint.property) {
        case Property::position: placement.position = Vec2(value); break;
        case Property::x: placement.position.x = value.x; break;
        // A single number travels in the first component, whichever axis it is meant for.
        case Property::y: placement.position.y = value.x; break;
        case Property::rotation:
            // An unchanged rotation ends here, sparing both the new direction and the new
            // transform.
            if (std::exchange(placement.rotation, value.x) == value.x) return;
            placement.facing = Direction(value.x);
            break;
        case Property::scale: placement.scale = Vec2(value); break;
        case Property::scaleX: placement.scale.x = value.x; break;
        case Property::scaleY: placement.scale.y = value.x; break;
        // Colours have no bearing on the transform, so these two cases return before Moved.
        case Property::alpha: _parts[joint.part].color = _parts[joint.part].color.WithAlpha(share.x); return;
        case Property::color: _parts[joint.part].color = {share.r, share.g, share.b, share.a}; return;
        default: return;
    }
    Moved(joint);
}

void EnemyFigure::SetPicture(const Joint& joint, const Picture& picture) {
    if (joint.part < 0) return _bound[joint.bound].SetPicture(picture);
    Picture& shown = _parts[joint.part].picture;
    if (shown != picture) shown = picture;
}

void EnemyFigure::Draw(Painter& painter, const View& view) const {
    if (!_inCharge) return;
    // The host's space is read afresh at each draw, so moving or turning the enemy as a whole
    // needs no Reread.
    const Affine& figure = Host().Space();
    const Affine body = figure * _bodyLocal;
    const auto paint = [&](const Part& part) {
        const Affine space = view.toScreen * ((part.onBody ? body : figure) * part.local);
        Sprite::PaintWhole(painter, space, part.picture, {view.Fade(part.color), part.look, part.additive}, part.flipX,
                           part.flipY);
    };
    for (const Part& part : std::span(_parts).first(_partCount)) paint(part);
    // Each round paints the lowest bit left and clears it: a mask of binary 101 paints overlay 0
    // and then 2, which keeps them in their sorted order.
    for (unsigned shown = _overlaysShown; shown != 0; shown &= shown - 1) {
        paint(_parts[_partCount + std::countr_zero(shown)]);
    }
}

}  // namespace redoubt
