#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/atlas_region.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

namespace redoubt {

class Texture;

enum class Look : std::uint8_t {
    Normal,
    Greyscale,
    /// Only the picture's shape, filled with the paint's colour.
    Solid,
};

/// How a picture is laid on. The colour multiplies it.
struct Paint {
    Color color;
    Look look = Look::Normal;
    bool additive = false;
};

/// Collects a frame as triangles, back to front, for the `Window` to show. Pictures share atlas pages, so only a new
/// clip or another page starts a new draw call. Once its buffers have grown it allocates nothing.
///
/// Pictures are packed into the atlas only once the frame is complete, when its batches are first asked for, and only
/// those that show: whatever lies behind an opaque picture that covers the whole frame, as a screen's backdrop covers
/// the menu's, is left out, and neither read nor held.
///
/// Each call takes a `space`, which maps the coordinates given with it to screen units. Painting an empty picture does
/// nothing. Parts of a picture are given from (0, 0) at its bottom left to (1, 1).
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    /// A corner of a free-form shape.
    struct Corner {
        Vec2 position{};
        Vec2 inPicture{0.5f, 0.5f};
        Color color;
    };

    /// Where a strip of quads is cut across, from its left edge to its right: the two corners, of one colour, that the
    /// quads on either side of it share. The picture is laid along the strip, its bottom edge on the strip's left.
    struct StripCut {
        Vec2 left{};
        Vec2 right{};
        Color color;
        /// Along the picture, from 0 at its left edge to 1 at its right: where the quad that ends at the cut ends, and
        /// where the one that begins there begins.
        float endU = 0;
        float beginU = 0;
    };

    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// One draw call.
    struct Batch {
        Texture* texture;
        Rect clip;
        int firstQuad;
        int quadCount;
    };

    /// What shows where nothing is painted.
    Color background = Colors::kInk;

    /// Forgets the last frame, and starts one that covers the screen.
    void Begin();
    /// The same for a canvas of its own.
    void Begin(Vec2 size, float pixelsPerUnit);

    /// Stretches `part` of the picture over `area`.
    void Draw(const Picture& picture, const Affine& space, const Rect& area, const Paint& paint = {},
              const Rect& part = kWhole);
    /// Stretches only what lies between the picture's borders. These are `borderScale` times their drawn size, and
    /// shrink where they would not fit. What lies outside `shown`, a part of the area, is cut off.
    void DrawSliced(const Picture& picture, const Affine& space, const Rect& area, const Paint& paint = {},
                    float borderScale = 1, const Rect& shown = kWhole);
    /// Repeats the picture from the bottom left of the area, moved on by `scroll` tiles.
    void DrawTiled(const Picture& picture, const Affine& space, const Rect& area, Vec2 tileSize,
                   const Paint& paint = {}, Vec2 scroll = {0, 0});
    /// A slice of the picture as of a pie, swept anticlockwise (clockwise if negative) from an angle.
    void DrawSector(const Picture& picture, const Affine& space, const Rect& area, float fromDegrees,
                    float sweepDegrees, const Paint& paint = {});
    /// Corners in order round a convex shape; repeat one for a triangle.
    void DrawQuad(const Picture& picture, const Affine& space, const std::array<Corner, 4>& corners,
                  const Paint& paint = {});
    /// The quads between each cut and the next, in order, as `DrawQuad` would draw each from its four corners: the
    /// corners that two quads share are moved, coloured and rounded once.
    void DrawStrip(const Picture& picture, const Affine& space, std::span<const StripCut> cuts,
                   const Paint& paint = {});
    void Fill(const Affine& space, const Rect& area, const Color& color);

    /// Until the matching `PopClip`, nothing shows outside this rectangle of screen units, nor outside earlier ones.
    void PushClip(const Rect& clip);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }

    Vec2 Size() const { return _clips.front().max; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Packs the pictures of the quads that show into the atlas, and batches them. Asking for either does so too.
    void Pack() const;

    /// Four to a quad, of the quads that show.
    std::span<const Vertex> Vertices() const {
        Pack();
        return std::span(_vertices).first(_vertexCount);
    }
    std::span<const Batch> Batches() const {
        Pack();
        return _batches;
    }

private:
    /// What a quad is drawn from; its vertices hold places in the picture until it is packed.
    struct Source {
        PictureSource* picture;
        Look look;
        int reductions;

        bool operator==(const Source&) const = default;
    };
    /// Quads in a row that are drawn from the same source within the same clip, from `firstQuad` to the next run's. A
    /// crowded frame notes thousands, so a run is kept small.
    struct Run {
        PictureSource* picture;
        Look look;
        /// The picture was packed on a shared page when the run began, and its quads hold places on that page from
        /// the start. Otherwise they keep their places in the picture until the frame is packed.
        bool mapped;
        std::int16_t reductions;
        int clip;
        int firstQuad;

        bool IsOf(const Source& source) const {
            return picture == source.picture && look == source.look && reductions == source.reductions;
        }
    };
    /// Runs in a row that were mapped onto the same page as they were noted, within the same clip; or a run whose
    /// picture was not packed yet as it began, with no texture.
    struct Stretch {
        Texture* texture;
        int clip;
        int firstQuad;
        /// Of such a run, in `_runs`.
        int unmappedRun;
    };
    /// A quad that covers the whole frame, in case its picture is opaque.
    struct Cover {
        int quad;
        int run;
        int stretch;
    };

    /// An area's four corners moved into a space.
    struct Placed;
    /// Whether anything of it shows within the clip.
    bool IsVisible(const Placed& placed) const;
    bool IsVisible(const Affine& space, const Rect& area) const;
    Source SourceFor(const Picture& picture, const Affine& space, Vec2 wholeSize, Look look) const;
    void AddPart(const Source& source, const Placed& placed, const Rect& part, Pixel color);
    void AddQuad(const Source& source, const std::array<Vertex, 4>& corners);
    /// Room for the four corners of a quad drawn from `source`, which go to `NoteIfCover` once they are filled in,
    /// their places in the picture mapped as `_mapping` maps them; null if nothing shows within the clip.
    Vertex* AddQuad(const Source& source);
    /// `inPicture` tells whether every corner lies within the picture; it is asked only of a quad as large as the
    /// frame.
    template <class InPicture>
    void NoteIfCover(const Vertex* corners, const InPicture& inPicture);
    void StartRun(const Source& source);
    /// Maps the quads of a run that was not mapped as it was noted, from `first` to `end`, and gives their texture.
    Texture* MapRun(const Run& run, int first, int end) const;
    /// As the atlas is filled afresh, the quads mapped onto its pages take their places in their pictures back, while
    /// the pictures' old places still tell where those lay, so that packing the frame maps them anew.
    void LetGoOfPages();
    void Grow();
    void GrowRuns();
    /// Notes the clip for the quads to come, unless nothing shows within it.
    bool UseClip();
    /// Holds the picture until the frame is packed, unless it already does.
    void Keep(PictureSource& picture);
    /// Asked only of a quad at least as wide and high as the frame.
    bool CoversFrame(std::span<const Vertex, 4> corners, bool inPicture) const;

    /// The first `_vertexCount` are the frame's. The rest is room for more, which grows as a vector's would, but
    /// is not filled each time before it is written to.
    mutable std::vector<Vertex> _vertices;
    mutable std::size_t _vertexCount = 0;
    /// `_vertices.size()`, which a vector works out by a division.
    std::size_t _vertexRoom = 0;
    /// The first `_runCount` are the frame's; the rest is room, as for the vertices. Noted without a vector's growing
    /// in line, which the compiler would otherwise leave to a call of its own for each run: a crowded frame notes
    /// thousands.
    mutable std::vector<Run> _runs;
    std::size_t _runCount = 0;
    /// Where a picture's own corners fall on the page it is mapped onto, as `AtlasRegion::Uv` has it.
    struct Mapping {
        Vec2 bottomLeft;
        Vec2 extent{1, 1};

        Vec2 Uv(Vec2 inPicture) const { return bottomLeft + extent * inPicture; }
    };
    /// How the last run's quads are mapped as they are noted: onto the picture's page, or into the picture itself.
    /// Only what mapping reads, in one store: the region's whole record took two, which overlap, and reading it back
    /// at once had to wait for both.
    Mapping _mapping;
    /// A frame's draw calls, as long as the atlas is in the filling that is `_filling`: then only the runs that were
    /// not mapped as they began need be looked at again.
    std::vector<Stretch> _stretches;
    int _filling = 0;
    /// The clips that quads are drawn within, a new one each time the clip has changed since the last quad.
    std::vector<Rect> _usedClips;
    /// Where the clip is in `_usedClips`, or -1 until a quad is drawn within it.
    int _clipInUse = -1;
    mutable std::vector<Batch> _batches;
    /// The pictures painted, each once, kept until they are packed: a glyph's, say, may go as soon as it is painted.
    std::vector<std::shared_ptr<PictureSource>> _painted;
    /// Which frame of all painters' this is, which a picture holds while it is among `_painted`.
    std::uint64_t _painting;
    mutable std::vector<Cover> _covers;
    mutable bool _packed = true;
    std::vector<Rect> _clips{Rect{}};
    float _pixelsPerUnit = 1;
};

}  // namespace redoubt
