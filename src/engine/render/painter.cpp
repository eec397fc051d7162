#include "engine/render/painter.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/screen.h"

namespace redoubt {
namespace {

/// A backdrop, reduced a third at a time, shows at most a tenth larger than its texels, which nobody sees.
constexpr float kMostBackdropTexelsPerPixel = 1.4f;

Pixel VertexColor(const Color& color, bool additive) {
    Pixel pixel = Pixel::Of(color);
    if (additive) pixel.a = 0;
    return pixel;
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

}  // namespace

Painter::Painter() : _painting(++paintings) {}

void Painter::Begin() {
    Atlas::Trim();
    Begin(Screen::Size(), Screen::PixelsPerUnit());
}

void Painter::Begin(Vec2 size, float pixelsPerUnit) {
    _vertexCount = 0;
    _runs.clear();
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

void Painter::Draw(const Picture& picture, const Affine& space, const Rect& area, const Paint& paint,
                   const Rect& part) {
    if (!picture || paint.color.a <= 0 || !IsVisible(space, area)) return;
    const Source source = SourceFor(picture, space, area.Size() / part.Size(), paint.look);
    AddPart(source, space, area, part, VertexColor(paint.color, paint.additive));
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
            if (!x.IsEmpty() && !y.IsEmpty()) AddPart(source, space, AreaOf(x, y), PartOf(x, y), color);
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
            if (x.IsEmpty() || y.IsEmpty() || !IsVisible(space, AreaOf(x, y))) continue;
            AddPart(source, space, AreaOf(x, y), PartOf(x, y), color);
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
    if (!picture || paint.color.a <= 0) return;
    const Source source{picture.Source(), paint.look, 0};
    // The corners of a band's piece share their colours in pairs, and each is rounded once.
    const Color* last = nullptr;
    Pixel lastPixel;
    const auto vertex = [&](const Corner& corner) {
        // Compared bit by bit, which is quicker: colours that differ only in the sign of a zero are told apart, and
        // round to the same pixel either way.
        if (last == nullptr || std::memcmp(&corner.color, last, sizeof(Color)) != 0) {
            last = &corner.color;
            lastPixel = VertexColor(corner.color * paint.color, paint.additive);
        }
        return Vertex{space.Point(corner.position), lastPixel, corner.inPicture};
    };
    AddQuad(source, {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])});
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

bool Painter::IsVisible(const Affine& space, const Rect& area) const {
    const Vec2 centre = space.Point(area.Centre()), half = area.Size() * 0.5f;
    const Vec2 reach = Abs(space.xAxis * half.x) + Abs(space.yAxis * half.y);
    return !Rect{centre - reach, centre + reach}.Intersection(Clip()).IsEmpty();
}

Painter::Source Painter::SourceFor(const Picture& picture, const Affine& space, Vec2 wholeSize, Look look) const {
    PictureSource& source = *picture.Source();
    const Vec2 pixels = Abs(wholeSize) * Vec2(glm::length(space.xAxis), glm::length(space.yAxis)) * _pixelsPerUnit;
    const Vec2 texels =
        source.pixelSize / (source.IsBackdrop() ? kMostBackdropTexelsPerPixel : source.mostTexelsPerPixel);
    int reductions = 0;
    for (Vec2 kept = texels; reductions < PictureSource::kMostReductions && kept.x > pixels.x && kept.y > pixels.y;) {
        kept = texels * source.Kept(++reductions);
    }
    return {&source, look, reductions};
}

void Painter::AddPart(const Source& source, const Affine& space, const Rect& area, const Rect& part, Pixel color) {
    const Vec2 low = part.min, high = part.max;
    AddQuad(source, {{{space.Point(area.min), color, low},
                      {space.Point({area.max.x, area.min.y}), color, {high.x, low.y}},
                      {space.Point(area.max), color, high},
                      {space.Point({area.min.x, area.max.y}), color, {low.x, high.y}}}});
}

void Painter::AddQuad(const Source& source, const std::array<Vertex, 4>& corners) {
    if (_clipInUse < 0 && !UseClip()) return;
    const int quad = static_cast<int>(_vertexCount / 4);
    if (_runs.empty() || _runs.back().source != source || _runs.back().clip != _clipInUse) {
        Keep(*source.picture);
        _runs.push_back({source, _clipInUse, quad});
    }
    // The first and third corners of an upright rectangle lie across it from each other. Most quads are far smaller
    // than the frame, and this is all that they are asked.
    const Vec2 across = Abs(corners[2].position - corners[0].position), frame = _clips.front().Size();
    if (across.x >= frame.x && across.y >= frame.y && CoversFrame(corners)) {
        _covers.push_back({quad, static_cast<int>(_runs.size()) - 1});
    }
    if (_vertices.size() < _vertexCount + 4) _vertices.resize(std::max<std::size_t>(2 * _vertices.size(), 1024));
    // In one piece, where a copy corner by corner was a loop.
    std::memcpy(&_vertices[_vertexCount], corners.data(), sizeof corners);
    _vertexCount += 4;
    _packed = false;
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

bool Painter::CoversFrame(const std::array<Vertex, 4>& corners) const {
    const Rect& frame = _clips.front();
    if (Clip() != frame) return false;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        const bool inPicture = corner.uv.x >= 0 && corner.uv.x <= 1 && corner.uv.y >= 0 && corner.uv.y <= 1;
        if (corner.color.a != 255 || !inPicture) return false;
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
    const auto regionOf = [](const Source& source) -> const AtlasRegion& {
        return Atlas::RegionOf(*source.picture, source.look, source.reductions);
    };
    // Whatever lies behind the frontmost opaque picture that covers the frame does not show.
    Cover firstShown{0, 0};
    for (const Cover& cover : _covers | std::views::reverse) {
        if (regionOf(_runs[cover.run].source).opaque) {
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
    const int quads = static_cast<int>(_vertexCount / 4);
    // A run's quads share a region, looked up once for them all.
    for (auto run = _runs.begin() + firstShown.run; run != _runs.end(); ++run) {
        const int first = std::max(run->firstQuad - firstShown.quad, 0);
        const int end = std::next(run) == _runs.end() ? quads : std::next(run)->firstQuad - firstShown.quad;
        // A copy, which a store to a vertex cannot change, so that it is not read again for each.
        const AtlasRegion region = regionOf(run->source);
        for (Vertex& corner : std::span(_vertices).subspan(4 * first, 4 * (end - first))) {
            corner.uv = region.Uv(corner.uv);
        }
        const Rect& clip = _usedClips[run->clip];
        if (_batches.empty() || _batches.back().texture != region.texture || _batches.back().clip != clip) {
            _batches.push_back({region.texture, clip, first, 0});
        }
        _batches.back().quadCount += end - first;
    }
}

}  // namespace redoubt
