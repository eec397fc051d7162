#include "engine/render/painter.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/prefetch.h"
#include "engine/render/atlas.h"
#include "engine/render/pixel_rounding.h"
#include "engine/render/screen.h"

namespace redoubt {
namespace {

// As one word: clearing a byte of it, the compiler took it apart and put it together again byte by byte.
constexpr auto kWithoutAlpha = std::bit_cast<std::uint32_t>(Pixel{255, 255, 255, 0});

[[gnu::always_inline]] inline Pixel VertexColor(const Color& color, bool additive) {
    const auto pixel = std::bit_cast<std::uint32_t>(PixelRounding::Of(color));
    return std::bit_cast<Pixel>(additive ? pixel & kWithoutAlpha : pixel);
}

bool IsInUnitSquare(Vec2 at) {
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

/// A stretch along one axis of an area, and what of the picture it shows.
struct Span {
    float from;
    float to;
    float pictureFrom;
    float pictureTo;

    bool IsEmpty() const { return to <= from; }

    Span Within(float low, float high) const {
        if (IsEmpty()) return *this;
        const auto inPicture = [this](float at) {
            return std::lerp(pictureFrom, pictureTo, (at - from) / (to - from));
        };
        low = std::max(low, from);
        high = std::min(high, to);
        return {low, high, inPicture(low), inPicture(high)};
    }
};

Rect AreaOf(const Span& x, const Span& y) {
    return {{x.from, y.from}, {x.to, y.to}};
}

Rect PartOf(const Span& x, const Span& y) {
    return {{x.pictureFrom, y.pictureFrom}, {x.pictureTo, y.pictureTo}};
}

std::array<Span, 3> Slice(float from, float to, float lowBorder, float highBorder, float pictureSize, float scale) {
    const float low = from + lowBorder * scale, high = to - highBorder * scale;
    const float pictureLow = lowBorder / pictureSize, pictureHigh = 1 - highBorder / pictureSize;
    return {{{from, low, 0, pictureLow}, {low, high, pictureLow, pictureHigh}, {high, to, pictureHigh, 1}}};
}

/// As `glm::abs`, which compares and branches for each part, but for the sign of a zero, which no comparison sees.
Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

/// Where a ray from the middle of the unit square leaves it.
Vec2 OnUnitSquare(float degrees) {
    const Vec2 ray = Direction(degrees);
    return 0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

/// Every painter's frames are counted together, so that a picture tells which painter's frame holds it.
std::uint64_t paintings = 0;

/// The painters that live, whose frames may hold places on the atlas's pages.
std::vector<Painter*>& Painters() {
    static std::vector<Painter*> painters;
    return painters;
}

}  // namespace

Painter::Painter() : _painting(++paintings) {
    Painters().push_back(this);
    Atlas::WhenFilledAfresh([] {
        for (Painter* painter : Painters()) painter->LetGoOfPages();
    });
}

Painter::~Painter() {
    std::erase(Painters(), this);
}

void Painter::Begin() {
    Atlas::Trim();
    Begin(Screen::Size(), Screen::PixelsPerUnit());
}

void Painter::Begin(Vec2 size, float pixelsPerUnit) {
    _vertexCount = 0;
    _runCount = 0;
    _stretches.clear();
    _filling = Atlas::Generation();
    _usedClips.clear();
    _clipInUse = -1;
    _painted.clear();
    _painting = ++paintings;
    _batches.clear();
    _covers.clear();
    _packed = true;
    _clips.assign(1, {{0, 0}, size});
    _pixelsPerUnit = pixelsPerUnit;
}

#ifdef __SSE2__
namespace {

/// A point in both halves of a register.
[[gnu::always_inline]] inline __m128 Twice(const Vec2& point) {
    const __m128 low = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&point)));
    return _mm_movelh_ps(low, low);
}

}  // namespace
#endif

#ifdef __SSE2__
/// The bottom left and bottom right corners in `lower`, the top left and top right in `upper`.
struct Painter::Placed {
    __m128 lower;
    __m128 upper;

    /// What `Affine::Point` works out for each corner, with the products that corners share made once: left and
    /// right times the x axis, bottom and top times the y axis, and so two corners to a register.
    [[gnu::always_inline]] Placed(const Affine& space, const Rect& area) {
        const __m128 sides = _mm_loadu_ps(&area.min.x);
        const __m128 across = _mm_mul_ps(Twice(space.xAxis), _mm_shuffle_ps(sides, sides, _MM_SHUFFLE(2, 2, 0, 0)));
        const __m128 up = _mm_mul_ps(Twice(space.yAxis), _mm_shuffle_ps(sides, sides, _MM_SHUFFLE(3, 3, 1, 1)));
        const __m128 origin = Twice(space.origin);
        lower = _mm_add_ps(origin, _mm_add_ps(across, _mm_movelh_ps(up, up)));
        upper = _mm_add_ps(origin, _mm_add_ps(across, _mm_movehl_ps(up, up)));
    }

    /// In the order of a quad's corners.
    [[gnu::always_inline]] void WriteTo(Painter::Vertex* corners) const {
        _mm_storel_pi(reinterpret_cast<__m64*>(&corners[0].position), lower);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&corners[1].position), lower);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&corners[2].position), upper);
        _mm_storel_pi(reinterpret_cast<__m64*>(&corners[3].position), upper);
    }
};

[[gnu::always_inline]] inline bool Painter::IsVisible(const Placed& placed) const {
    // The corners' bounds as the least and the most of each axis, then those of the two pairs.
    const __m128 least = _mm_min_ps(placed.lower, placed.upper), most = _mm_max_ps(placed.lower, placed.upper);
    const __m128 bounds =
        _mm_movelh_ps(_mm_min_ps(least, _mm_movehl_ps(least, least)), _mm_max_ps(most, _mm_movehl_ps(most, most)));
    // Operands in the order that gives what glm's `max` and `min` give, a NaN included.
    const __m128 clip = _mm_loadu_ps(&Clip().min.x);
    const __m128 low = _mm_max_ps(clip, bounds), high = _mm_min_ps(clip, bounds);
    return (_mm_movemask_ps(_mm_cmple_ps(_mm_movehl_ps(high, high), low)) & 0b11) == 0;
}
#else
struct Painter::Placed {
    std::array<Vec2, 4> corners;

    Placed(const Affine& space, const Rect& area) {
        const Vec2 left = space.xAxis * area.min.x, right = space.xAxis * area.max.x;
        const Vec2 bottom = space.yAxis * area.min.y, top = space.yAxis * area.max.y;
        corners = {space.origin + (left + bottom), space.origin + (right + bottom), space.origin + (right + top),
                   space.origin + (left + top)};
    }

    void WriteTo(Painter::Vertex* room) const {
        for (int i = 0; i < 4; ++i) room[i].position = corners[i];
    }
};

bool Painter::IsVisible(const Placed& placed) const {
    Rect bounds{placed.corners[0], placed.corners[0]};
    for (const Vec2 corner : placed.corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return !bounds.Intersection(Clip()).IsEmpty();
}
#endif

[[gnu::always_inline]] inline bool Painter::IsVisible(const Affine& space, const Rect& area) const {
    return IsVisible(Placed(space, area));
}

[[gnu::always_inline]] inline Painter::Source Painter::SourceFor(const Picture& picture, const Affine& space,
                                                                 Vec2 wholeSize, Look look) const {
    PictureSource& source = *picture.Source();
#ifdef __SSE2__
    // Both axes' `glm::length` at once.
    const __m128 axes = _mm_loadu_ps(&space.xAxis.x), squares = _mm_mul_ps(axes, axes);
    const __m128 lengths = _mm_sqrt_ps(_mm_add_ps(squares, _mm_shuffle_ps(squares, squares, _MM_SHUFFLE(2, 3, 0, 1))));
    const Vec2 scale(_mm_cvtss_f32(lengths), _mm_cvtss_f32(_mm_movehl_ps(lengths, lengths)));
#else
    const Vec2 scale(glm::length(space.xAxis), glm::length(space.yAxis));
#endif
    const Vec2 pixels = Abs(wholeSize) * scale * _pixelsPerUnit;
    const auto& most = source.MostPixelsKept();
    int reductions = 0;
    while (reductions < PictureSource::kMostReductions && most[reductions].x > pixels.x &&
           most[reductions].y > pixels.y) {
        ++reductions;
    }
    return {&source, look, reductions};
}

[[gnu::always_inline]] inline void Painter::StartRun(const Source& source) {
    if (source.picture->heldFor != _painting) Keep(*source.picture);
    // Nearly every picture is packed after the first frames, and its quads are mapped onto its page as they come.
    const AtlasRegion* const region = Atlas::PackedRegion(*source.picture, source.look, source.reductions);
    const int quad = static_cast<int>(_vertexCount / 4);
    if (_runCount == _runs.size()) GrowRuns();
    _runs[_runCount++] = {source.picture, source.look, region != nullptr, static_cast<std::int16_t>(source.reductions),
                          _clipInUse,     quad};
    _mapping = region != nullptr ? Mapping{region->bottomLeft, region->extent} : Mapping{};
    if (region == nullptr) {
        // A stretch of its own, whose page is known only once the run is mapped.
        _stretches.push_back({nullptr, _clipInUse, quad, static_cast<int>(_runCount) - 1});
    } else if (_stretches.empty() || _stretches.back().texture != region->texture ||
               _stretches.back().clip != _clipInUse) {
        _stretches.push_back({region->texture, _clipInUse, quad, 0});
    }
}

[[gnu::always_inline]] inline Painter::Vertex* Painter::AddQuad(const Source& source) {
    if (_clipInUse < 0 && !UseClip()) return nullptr;
    if (_runCount == 0 || !_runs[_runCount - 1].IsOf(source) || _runs[_runCount - 1].clip != _clipInUse) {
        StartRun(source);
    }
    if (_vertexRoom < _vertexCount + 4) Grow();
    Vertex* const corners = &_vertices[_vertexCount];
    // A frame writes its vertices afresh, and what it reads in between has long pushed last frame's out of the caches:
    // the line some sixteen quads on is asked for now, so that writing there seldom waits for it.
    PrefetchForWriting(corners, 16 * 4 * sizeof(Vertex));
    _vertexCount += 4;
    _packed = false;
    return corners;
}

template <class InPicture>
[[gnu::always_inline]] inline void Painter::NoteIfCover(const Vertex* corners, const InPicture& inPicture) {
    // The first and third corners of an upright rectangle lie across it from each other. Most quads are far smaller
    // than the frame, and this is all that they are asked.
    const Vec2 across = Abs(corners[2].position - corners[0].position), frame = Size();
    if (across.x >= frame.x && across.y >= frame.y &&
        CoversFrame(std::span<const Vertex, 4>(corners, 4), inPicture())) {
        _covers.push_back({static_cast<int>(_vertexCount / 4) - 1, static_cast<int>(_runCount) - 1,
                           static_cast<int>(_stretches.size()) - 1});
    }
}

[[gnu::always_inline]] inline void Painter::AddPart(const Source& source, const Placed& placed, const Rect& part,
                                                    Pixel color) {
    Vertex* const corners = AddQuad(source);
    if (corners == nullptr) return;
    const Mapping& mapping = _mapping;
#ifdef __SSE2__
    // The bottom left and top right corners' `AtlasRegion::Uv`, in one register, and so the other two.
    const __m128 uvs =
        _mm_add_ps(Twice(mapping.bottomLeft), _mm_mul_ps(Twice(mapping.extent), _mm_loadu_ps(&part.min.x)));
    const __m128 crossed = _mm_shuffle_ps(uvs, uvs, _MM_SHUFFLE(3, 0, 1, 2));
    _mm_storel_pi(reinterpret_cast<__m64*>(&corners[0].uv), uvs);
    _mm_storel_pi(reinterpret_cast<__m64*>(&corners[1].uv), crossed);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&corners[2].uv), uvs);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&corners[3].uv), crossed);
#else
    const Vec2 low = mapping.Uv(part.min), high = mapping.Uv(part.max);
    corners[0].uv = low;
    corners[1].uv = {high.x, low.y};
    corners[2].uv = high;
    corners[3].uv = {low.x, high.y};
#endif
    corners[0].color = corners[1].color = corners[2].color = corners[3].color = color;
    placed.WriteTo(corners);
    NoteIfCover(corners, [&part] { return IsInUnitSquare(part.min) && IsInUnitSquare(part.max); });
}

void Painter::AddQuad(const Source& source, const std::array<Vertex, 4>& corners) {
    if (Vertex* const room = AddQuad(source)) {
        std::ranges::copy(corners, room);
        for (Vertex& corner : std::span(room, 4)) corner.uv = _mapping.Uv(corner.uv);
        NoteIfCover(room, [&corners] {
            return std::ranges::all_of(corners, [](const Vertex& corner) { return IsInUnitSquare(corner.uv); });
        });
    }
}

void Painter::GrowRuns() {
    _runs.resize(std::max<std::size_t>(2 * _runs.size(), 256));
}

void Painter::Grow() {
    _vertices.resize(std::max<std::size_t>(2 * _vertices.size(), 1024));
    _vertexRoom = _vertices.size();
}

void Painter::Draw(const Picture& picture, const Affine& space, const Rect& area, const Paint& paint,
                   const Rect& part) {
    if (!picture || paint.color.a <= 0) return;
    const Placed placed(space, area);
    if (!IsVisible(placed)) return;
    AddPart(SourceFor(picture, space, area.Size() / part.Size(), paint.look), placed, part,
            VertexColor(paint.color, paint.additive));
}

void Painter::DrawSliced(const Picture& picture, const Affine& space, const Rect& area, const Paint& paint,
                         float borderScale, const Rect& shown) {
    if (!picture || paint.color.a <= 0 || area.IsEmpty() || !IsVisible(space, area)) return;
    const Borders borders = picture.Slices();
    const Vec2 size = picture.Size(), room = area.Size();
    const Vec2 fixed(borders.left + borders.right, borders.bottom + borders.top);
    // Both axes shrink alike, so that round corners stay round.
    if (fixed.x > 0) borderScale = std::min(borderScale, room.x / fixed.x);
    if (fixed.y > 0) borderScale = std::min(borderScale, room.y / fixed.y);

    const Source source = SourceFor(picture, space, picture.IsSliced() ? size * borderScale : room, paint.look);
    const Pixel color = VertexColor(paint.color, paint.additive);
    const Rect kept{area.min + room * shown.min, area.min + room * shown.max};
    for (const Span& row : Slice(area.min.y, area.max.y, borders.bottom, borders.top, size.y, borderScale)) {
        for (const Span& column : Slice(area.min.x, area.max.x, borders.left, borders.right, size.x, borderScale)) {
            const Span x = column.Within(kept.min.x, kept.max.x), y = row.Within(kept.min.y, kept.max.y);
            if (!x.IsEmpty() && !y.IsEmpty()) AddPart(source, Placed(space, AreaOf(x, y)), PartOf(x, y), color);
        }
    }
}

void Painter::DrawTiled(const Picture& picture, const Affine& space, const Rect& area, Vec2 tileSize,
                        const Paint& paint, Vec2 scroll) {
    if (!picture || paint.color.a <= 0 || tileSize.x <= 0 || tileSize.y <= 0 || !IsVisible(space, area)) return;
    const Source source = SourceFor(picture, space, tileSize, paint.look);
    const Pixel color = VertexColor(paint.color, paint.additive);
    const Vec2 start = area.min - glm::fract(-scroll) * tileSize;
    const auto tile = [&](int axis, float index) {
        const Span whole{start[axis] + index * tileSize[axis], start[axis] + (index + 1) * tileSize[axis], 0, 1};
        return whole.Within(area.min[axis], area.max[axis]);
    };
    const Vec2 count = glm::ceil((area.max - start) / tileSize);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Span x = tile(0, column), y = tile(1, row);
            if (x.IsEmpty() || y.IsEmpty()) continue;
            const Placed placed(space, AreaOf(x, y));
            if (IsVisible(placed)) AddPart(source, placed, PartOf(x, y), color);
        }
    }
}

void Painter::DrawSector(const Picture& picture, const Affine& space, const Rect& area, float fromDegrees,
                         float sweepDegrees, const Paint& paint) {
    if (!picture || paint.color.a <= 0 || !IsVisible(space, area)) return;
    const Source source = SourceFor(picture, space, area.Size(), paint.look);
    const Pixel color = VertexColor(paint.color, paint.additive);
    const auto vertex = [&](Vec2 at) { return Vertex{space.Point(area.min + area.Size() * at), color, at}; };
    const Vertex middle = vertex({0.5f, 0.5f});

    float angle = std::fmod(std::min(fromDegrees, fromDegrees + sweepDegrees), 360.f);
    const float end = angle + std::min(std::abs(sweepDegrees), 360.f);
    for (float corner = std::floor((angle + 45) / 90) * 90 + 45; angle < end; corner += 90) {
        const float next = std::min(corner, end);
        AddQuad(source, {middle, vertex(OnUnitSquare(angle)), vertex(OnUnitSquare(next)), middle});
        angle = next;
    }
}

void Painter::DrawQuad(const Picture& picture, const Affine& space, const std::array<Corner, 4>& corners,
                       const Paint& paint) {
    PictureSource* const source = picture.Source();
    if (source == nullptr || paint.color.a <= 0) return;
    Vertex* const room = AddQuad({source, paint.look, 0});
    if (room == nullptr) return;
    const Mapping& mapping = _mapping;
#ifdef __SSE2__
    // Each corner's colour times the paint's, rounded as `Pixel::Of` rounds it, the four corners at once.
    const __m128 tint = _mm_loadu_ps(&paint.color.r);
    const auto rounded = [&](int i) {
        return PixelRounding::Rounded(_mm_mul_ps(_mm_loadu_ps(&corners[i].color.r), tint));
    };
    __m128i pixels = _mm_packus_epi16(_mm_packs_epi32(rounded(0), rounded(1)), _mm_packs_epi32(rounded(2), rounded(3)));
    if (paint.additive) pixels = _mm_and_si128(pixels, _mm_set1_epi32(static_cast<int>(kWithoutAlpha)));
    alignas(16) std::array<Pixel, 4> colors;
    _mm_store_si128(reinterpret_cast<__m128i*>(colors.data()), pixels);
    // Read once: for all the compiler knows, the space may lie where a corner is written.
    const __m128 xAxis = Twice(space.xAxis), yAxis = Twice(space.yAxis), origin = Twice(space.origin);
    const __m128 uvOrigin = Twice(mapping.bottomLeft), uvScale = Twice(mapping.extent);
    // A corner's place and its place in the picture lie side by side, and are read together.
    static_assert(offsetof(Corner, inPicture) == offsetof(Corner, position) + sizeof(Vec2));
    for (int i = 0; i < 4; i += 2) {
        // Two corners to a register, each as `Affine::Point` moves it and `AtlasRegion::Uv` maps it.
        const __m128 one = _mm_loadu_ps(&corners[i].position.x), other = _mm_loadu_ps(&corners[i + 1].position.x);
        const __m128 both = _mm_movelh_ps(one, other), inPicture = _mm_movehl_ps(other, one);
        const __m128 across = _mm_mul_ps(xAxis, _mm_shuffle_ps(both, both, _MM_SHUFFLE(2, 2, 0, 0)));
        const __m128 up = _mm_mul_ps(yAxis, _mm_shuffle_ps(both, both, _MM_SHUFFLE(3, 3, 1, 1)));
        const __m128 moved = _mm_add_ps(origin, _mm_add_ps(across, up));
        const __m128 uvs = _mm_add_ps(uvOrigin, _mm_mul_ps(uvScale, inPicture));
        _mm_storel_pi(reinterpret_cast<__m64*>(&room[i].position), moved);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&room[i + 1].position), moved);
        _mm_storel_pi(reinterpret_cast<__m64*>(&room[i].uv), uvs);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&room[i + 1].uv), uvs);
        room[i].color = colors[i];
        room[i + 1].color = colors[i + 1];
    }
#else
    for (int i = 0; i < 4; ++i) {
        room[i] = {space.Point(corners[i].position), VertexColor(corners[i].color * paint.color, paint.additive),
                   mapping.Uv(corners[i].inPicture)};
    }
#endif
    NoteIfCover(room, [&corners] {
        return std::ranges::all_of(corners, [](const Corner& corner) { return IsInUnitSquare(corner.inPicture); });
    });
}

void Painter::DrawStrip(const Picture& picture, const Affine& space, std::span<const StripCut> cuts,
                        const Paint& paint) {
    PictureSource* const source = picture.Source();
    if (source == nullptr || paint.color.a <= 0 || cuts.size() < 2) return;
    const std::size_t quads = cuts.size() - 1;
    const auto quadByQuad = [&] {
        for (std::size_t i = 1; i <= quads; ++i) {
            const StripCut &from = cuts[i - 1], &to = cuts[i];
            DrawQuad(picture, space,
                     {{{from.left, {from.beginU, 0}, from.color},
                       {to.left, {to.endU, 0}, to.color},
                       {to.right, {to.endU, 1}, to.color},
                       {from.right, {from.beginU, 1}, from.color}}},
                     paint);
        }
    };
#ifdef __SSE2__
    // The quads of a strip make one run within one clip, and take their room at once, so that all they ask of the
    // frame's bookkeeping is whether one covers the frame. While the room has yet to grow, in a painter's first
    // frames, they go one by one, rather than grow it here: a second call that grows it has the compiler stop taking
    // the growth of the list of runs in line, for every quad that the painter notes.
    if (_vertexRoom < _vertexCount + 4 * quads) return quadByQuad();
    Vertex* room = AddQuad({source, paint.look, 0});
    if (room == nullptr) return;
    _vertexCount += 4 * (quads - 1);
    // The steps of `DrawQuad`, which give the same floats and bytes, for the two corners of each cut at once.
    const __m128 tint = _mm_loadu_ps(&paint.color.r);
    const __m128 xAxis = Twice(space.xAxis), yAxis = Twice(space.yAxis), origin = Twice(space.origin);
    const __m128 uvOrigin = Twice(_mapping.bottomLeft), uvScale = Twice(_mapping.extent);
    const Vec2 frame = Size();
    const bool additive = paint.additive;
    static_assert(offsetof(StripCut, right) == offsetof(StripCut, left) + sizeof(Vec2));
    const auto place = [&](const StripCut& cut) {
        const __m128 both = _mm_loadu_ps(&cut.left.x);
        const __m128 across = _mm_mul_ps(xAxis, _mm_shuffle_ps(both, both, _MM_SHUFFLE(2, 2, 0, 0)));
        const __m128 up = _mm_mul_ps(yAxis, _mm_shuffle_ps(both, both, _MM_SHUFFLE(3, 3, 1, 1)));
        return _mm_add_ps(origin, _mm_add_ps(across, up));
    };
    const auto color = [&](const StripCut& cut) {
        const __m128i words = PixelRounding::Rounded(_mm_mul_ps(_mm_loadu_ps(&cut.color.r), tint));
        __m128i pixel = _mm_packus_epi16(_mm_packs_epi32(words, words), _mm_setzero_si128());
        if (additive) pixel = _mm_and_si128(pixel, _mm_set1_epi32(static_cast<int>(kWithoutAlpha)));
        return std::bit_cast<Pixel>(_mm_cvtsi128_si32(pixel));
    };
    __m128 before = place(cuts[0]);
    Pixel beforeColor = color(cuts[0]);
    for (std::size_t i = 1; i <= quads; ++i, room += 4) {
        const StripCut &from = cuts[i - 1], &to = cuts[i];
        const __m128 after = place(to);
        const Pixel afterColor = color(to);
        // The corners in `DrawQuad`'s order: the left at the start and at the end, the right at the end and the start.
        const __m128 lefts = _mm_movelh_ps(before, after), rights = _mm_movehl_ps(before, after);
        const __m128 alongLeft = _mm_setr_ps(from.beginU, 0, to.endU, 0),
                     alongRight = _mm_setr_ps(to.endU, 1, from.beginU, 1);
        const __m128 uvLeft = _mm_add_ps(uvOrigin, _mm_mul_ps(uvScale, alongLeft));
        const __m128 uvRight = _mm_add_ps(uvOrigin, _mm_mul_ps(uvScale, alongRight));
        _mm_storel_pi(reinterpret_cast<__m64*>(&room[0].position), lefts);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&room[1].position), lefts);
        _mm_storel_pi(reinterpret_cast<__m64*>(&room[2].position), rights);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&room[3].position), rights);
        _mm_storel_pi(reinterpret_cast<__m64*>(&room[0].uv), uvLeft);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&room[1].uv), uvLeft);
        _mm_storel_pi(reinterpret_cast<__m64*>(&room[2].uv), uvRight);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&room[3].uv), uvRight);
        room[0].color = room[3].color = beforeColor;
        room[1].color = room[2].color = afterColor;
        // What `NoteIfCover` asks first, of the first and third corners, from the registers. A quad that passes is
        // asked the rest as though it were the last one noted, as it was when each took its room in turn.
        const __m128 across = _mm_andnot_ps(_mm_set1_ps(-0.f), _mm_sub_ps(rights, lefts));
        if (_mm_cvtss_f32(across) >= frame.x && _mm_cvtss_f32(_mm_shuffle_ps(across, across, 1)) >= frame.y) {
            const std::size_t noted = std::exchange(_vertexCount, _vertexCount - 4 * (quads - i));
            NoteIfCover(room,
                        [&from, &to] { return from.beginU >= 0 && from.beginU <= 1 && to.endU >= 0 && to.endU <= 1; });
            _vertexCount = noted;
        }
        before = after;
        beforeColor = afterColor;
    }
#else
    quadByQuad();
#endif
}

void Painter::Fill(const Affine& space, const Rect& area, const Color& color) {
    Draw(Picture::White(), space, area, {color});
}

void Painter::PushClip(const Rect& clip) {
    _clips.push_back(clip.Intersection(Clip()));
    _clipInUse = -1;
}

void Painter::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
    _clipInUse = -1;
}

bool Painter::UseClip() {
    if (Clip().IsEmpty()) return false;
    _clipInUse = static_cast<int>(_usedClips.size());
    _usedClips.push_back(Clip());
    return true;
}

void Painter::Keep(PictureSource& picture) {
    if (std::exchange(picture.heldFor, _painting) != _painting) _painted.push_back(picture.shared_from_this());
}

bool Painter::CoversFrame(std::span<const Vertex, 4> corners, bool inPicture) const {
    const Rect& frame = _clips.front();
    if (Clip() != frame || !inPicture) return false;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        if (corner.color.a != 255) return false;
        bounds.min = glm::min(bounds.min, corner.position);
        bounds.max = glm::max(bounds.max, corner.position);
    }
    // An upright rectangle, each corner at its own corner of the bounds.
    int cornersSeen = 0;
    for (const Vertex& corner : corners) {
        const bool right = corner.position.x == bounds.max.x, top = corner.position.y == bounds.max.y;
        if ((!right && corner.position.x != bounds.min.x) || (!top && corner.position.y != bounds.min.y)) return false;
        cornersSeen |= 1 << (2 * static_cast<int>(top) + static_cast<int>(right));
    }
    return cornersSeen == 0b1111 && bounds.Intersection(frame) == frame;
}

void Painter::Pack() const {
    if (std::exchange(_packed, true)) return;
    // Whatever lies behind the frontmost opaque picture that covers the frame does not show.
    Cover firstShown{0, 0, 0};
    for (const Cover& cover : _covers | std::views::reverse) {
        const Run& run = _runs[cover.run];
        if (Atlas::RegionOf(*run.picture, run.look, run.reductions).opaque) {
            firstShown = cover;
            break;
        }
    }
    if (firstShown.quad > 0) {
        const auto shown =
            std::span(_vertices).first(_vertexCount).subspan(4 * static_cast<std::size_t>(firstShown.quad));
        std::ranges::copy(shown, _vertices.begin());
        _vertexCount = shown.size();
    }
    const int quads = static_cast<int>(_vertexCount / 4), generation = Atlas::Generation();
    int lastClip = -1;
    const auto batch = [&](Texture* texture, int clip, int first) {
        // Clips are compared by their place among those used first, as two places may hold the same.
        if (_batches.empty() || _batches.back().texture != texture ||
            (clip != lastClip && _batches.back().clip != _usedClips[clip])) {
            _batches.push_back({texture, _usedClips[clip], first, 0});
        }
        lastClip = clip;
    };
    // Where the quads of a run end, counted from the first quad that shows.
    const std::span<const Run> runs = std::span(_runs).first(_runCount);
    const auto endOf = [&](std::span<const Run>::iterator run) {
        return std::next(run) == runs.end() ? quads : std::next(run)->firstQuad - firstShown.quad;
    };
    if (generation == _filling) {
        // The atlas has not been filled afresh since the frame began: the draw calls follow the stretches, and only
        // the runs whose pictures were not packed yet as they began are mapped now, each a stretch of its own.
        for (auto stretch = _stretches.begin() + firstShown.stretch; stretch != _stretches.end(); ++stretch) {
            const int first = std::max(stretch->firstQuad - firstShown.quad, 0);
            Texture* texture = stretch->texture;
            if (texture == nullptr) {
                const auto run = runs.begin() + stretch->unmappedRun;
                texture = MapRun(*run, first, endOf(run));
            }
            batch(texture, stretch->clip, first);
        }
    } else {
        for (auto run = runs.begin() + firstShown.run; run != runs.end(); ++run) {
            const int first = std::max(run->firstQuad - firstShown.quad, 0);
            Texture* texture = nullptr;
            if (run->mapped) {
                texture = Atlas::RegionOf(*run->picture, run->look, run->reductions).texture;
            } else {
                texture = MapRun(*run, first, endOf(run));
            }
            batch(texture, run->clip, first);
        }
    }
    // A draw call reaches to the next one's first quad.
    for (auto batch = _batches.begin(); batch != _batches.end(); ++batch) {
        batch->quadCount =
            (std::next(batch) == _batches.end() ? quads : std::next(batch)->firstQuad) - batch->firstQuad;
    }
}

Texture* Painter::MapRun(const Run& run, int first, int end) const {
    // A copy, which a store to a vertex cannot change, so that it is not read again for each.
    const AtlasRegion region = Atlas::RegionOf(*run.picture, run.look, run.reductions);
    for (Vertex& corner : std::span(_vertices).subspan(4 * first, 4 * (end - first))) corner.uv = region.Uv(corner.uv);
    return region.texture;
}

void Painter::LetGoOfPages() {
    // A frame already packed keeps what it was packed as.
    if (_packed) return;
    const int quads = static_cast<int>(_vertexCount / 4);
    for (std::size_t i = 0; i < _runCount; ++i) {
        Run& run = _runs[i];
        if (!std::exchange(run.mapped, false)) continue;
        // Not packed again since the run began, the picture still holds where it lay then.
        const AtlasRegion& old = run.picture->regions[static_cast<int>(run.look)][run.reductions];
        const int end = i + 1 < _runCount ? _runs[i + 1].firstQuad : quads;
        for (Vertex& corner : std::span(_vertices).subspan(4 * static_cast<std::size_t>(run.firstQuad),
                                                           4 * static_cast<std::size_t>(end - run.firstQuad))) {
            corner.uv = (corner.uv - old.bottomLeft) / old.extent;
        }
    }
    _mapping = {};
}

}  // namespace redoubt
