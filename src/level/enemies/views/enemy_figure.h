#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/small_blocks.h"
#include "engine/animation/property.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace redoubt {

struct Clip;
struct Track;
enum class Look : std::uint8_t;

/// The parts of an enemy that every frame shows (its shadow, hull, turret and the like) kept in one record of the
/// figure's own, posed by the looping clips of its body's animator and painted at one go in their order. A crowded
/// board has thousands of enemies, and this way a frame reads a few hundred bytes of each, where it read an object, a
/// sprite and the animator's joint for every part, once to move it and again to paint it.
///
/// Each part is still an object with its sprite, for whatever looks it up, but the sprites, the animator and its
/// pace are switched off once the figure has taken over. So are the overlays that are plain sprites ordered just
/// above the parts (tar, frost, a flash, a badge, a rotor over the hull): the figure paints those that are switched on
/// after its parts, from records of the same kind, so that the board does not visit their sprites and objects one by
/// one. Whoever shows or hides an overlay, or gives it another picture, does so through the figure, whose record alone
/// says whether it is shown: its object keeps the switch it had as the figure took over, since nothing on it would hear
/// of another (its sprite is switched off), and a crowded board shows and hides some hundred overlays a frame.
/// Fire, sparks and anything ordered among other drawables are painted by their own objects as before.
///
/// A part is a child of the figure or of its body whose only component is a plain sprite, ordered below every other
/// drawable of the figure that is not below all the parts; an overlay is such a child, shown or not, ordered from there
/// up to the next drawable that is none. A track that moves anything else moves that object, as the animator would,
/// and one that moves the body moves both. A figure whose clips do more than loop is left to its objects.
class EnemyFigure final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const View& view) const override;
    void OnDeactivated() override { Rest(); }

    /// Takes the parts and the clips over from the objects, the first time it is asked; false if they keep them.
    bool TakeOver();
    bool IsInCharge() const { return _inCharge; }

    /// Copies the placement of the body or of a part or overlay from its object, and its picture and colour from its
    /// sprite, after its owner has changed them there.
    void Reread(const Object& object);
    /// Copies only the rotation of the body or of a part from its object, after its owner has turned it and changed
    /// nothing else of it: what a view does as it turns, which reads neither the sprite nor the clips.
    void Turned(const Object& object);
    /// Shows or hides an overlay that it paints, leaving its object as it is; false for an object that is no overlay
    /// of its own, which its owner switches itself.
    bool Show(const Object& overlay, bool shown);
    /// Shows that picture on a part or overlay, as its sprite would; false for an object that is neither, whose
    /// sprite is left to its owner.
    bool ShowPicture(const Object& object, const Picture& picture);
    /// What a part or overlay shows now; null for an object that is neither.
    const Picture* PictureOf(const Object& object) const;

    /// Where something that playing its clips reads first in a frame begins, and how many lines of memory it spans.
    struct Lines {
        const void* at = nullptr;
        std::uint8_t count = 0;
    };
    /// Its layers, and the placements that its clips move, if any. A crowded frame plays thousands of figures, and
    /// their view, which reaches them first, asks for these as its update begins, so that they have come by the time
    /// it plays the clips. They stay where they are once it has taken over.
    std::array<Lines, 2> LinesPlayed() const;

    /// Starts the clips from their beginnings, from where the parts are now.
    void Restart();
    /// Plays the clips on by so many seconds.
    void Advance(float seconds);

private:
    /// Parts and overlays together.
    static constexpr int kMostPieces = 9;
    static constexpr int kMostJoints = 8;

    /// Where a part or the body lies within what it hangs from.
    struct Placement {
        Vec2 origin{};
        Vec2 position{};
        Vec2 scale{1, 1};
        Vec2 facing{1, 0};
        float rotation = 0;

        void CopyFrom(const Object& object);
        void CopyRotationFrom(const Object& object);
        Affine Local() const;
    };

    /// What painting a part or an overlay reads, in 64 bytes: a crowded frame paints thousands.
    struct Part {
        /// Its placement's space, worked out whenever that changes.
        Affine local;
        Picture picture;
        Color color;
        Look look{};
        bool additive = false;
        bool flipX = false;
        bool flipY = false;
        bool onBody = false;
    };

    /// What only moving a part or an overlay and taking it over read.
    struct PartSource {
        Placement placement;
        int order = 0;
        /// A clip moves it.
        bool isJointed = false;
    };

    /// One property that a clip moves: of a part, of the body (which its object follows), or of another object.
    struct Joint {
        static constexpr std::int8_t kBody = -1;
        static constexpr std::int8_t kElsewhere = -2;

        PropertyValue found{};
        const Track* track = nullptr;
        /// The stretch of the track that the playhead was last in, and the times that it spans; none at first.
        float stretchStart = 1;
        float stretchEnd = 0;
        Property property{};
        std::int16_t stretch = 0;
        std::int8_t part = kElsewhere;
        /// In `_bound`, for the body and for other objects; -1 for a part.
        std::int8_t bound = -1;
        /// No other joint moves what it moves on its part.
        bool alone = false;
        /// The track holds one value over that stretch, which nothing else writes over.
        bool still = false;

        void ForgetStretch() { stretchStart = 1, stretchEnd = 0; }
    };

    /// The clip that a layer plays and how far it has got.
    struct Layer {
        double time = 0;
        /// The clip's.
        float length = 0;
        /// While the playhead stays within these times, posing would change nothing: every joint stays within its
        /// stretch and shows a part's picture or a value that the keys hold still. None at first.
        float quietFrom = 1;
        float quietUntil = 0;
        std::uint8_t firstJoint = 0;
        std::uint8_t jointCount = 0;

        void Wake() { quietFrom = 1, quietUntil = 0; }
    };

    /// Where a joint goes back to when the figure is put away.
    struct Resting {
        PropertyValue value{};
        Picture picture;
    };

    /// Copies the whole of the body's or a piece's placement, picture, colour and switch, or only its rotation.
    void Copy(const Object& object, bool wholly);
    bool FindParts();
    int PieceCount() const { return _partCount + _overlayCount; }
    /// Of the part or overlay on that object; -1 for none.
    int PieceOf(const Object& object) const;
    bool BindClips();
    void Rest();
    void Pose(Layer& layer);
    /// What the clips last gave a part may differ from what it shows now.
    void ForgetPosing(int part);
    /// Its place or the body's has changed.
    void Moved(const Joint& joint);
    PropertyValue Get(const Joint& joint) const;
    void Set(const Joint& joint, PropertyValue value);
    void SetPicture(const Joint& joint, const Picture& picture);
    Placement& PlacementOf(const Joint& joint);
    const Placement& PlacementOf(const Joint& joint) const;

    // Read in every frame, in this order: playing the clips reads the layers and the counts, and the joints of a layer
    // that is not quiet; painting the counts, the parts and the overlays that are switched on.
    /// As many as an animator has; those that play a clip come first, in the order of the animator's layers.
    std::array<Layer, 4> _layers{};
    std::uint8_t _layerCount = 0;
    std::uint8_t _jointCount = 0;
    std::uint8_t _partCount = 0;
    /// They follow the parts in `_parts`, in the order that paints them.
    std::uint8_t _overlayCount = 0;
    /// A bit for each overlay, from the first: it is shown.
    std::uint16_t _overlaysShown = 0;
    bool _inCharge = false;
    /// The body's placement's space.
    Affine _bodyLocal;
    std::array<Part, kMostPieces> _parts{};
    std::array<Joint, kMostJoints> _joints{};

    Placement _bodyPlacement;
    std::array<PartSource, kMostPieces> _sources{};
    /// The objects of the parts and overlays, to find them by.
    std::array<const Object*, kMostPieces> _objects{};
    Ref<Object> _body;
    bool _tookOver = false;
    SceneVector<BoundProperty> _bound;
    SceneVector<Resting> _rests;
};

}  // namespace redoubt
