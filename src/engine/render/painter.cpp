#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/screen.h"

namespace redoubt {
namespace {

/// Filtering blends two texels each way; squeeze in many more to a pixel and outlines begin to sparkle.
constexpr float kMostTexelsPerPixel = 2.5f;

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

/// Where a ray from the middle of the unit square leaves it.
Vec2 OnUnitSquare(float degrees) {
    const Vec2 ray = Direction(degrees);
    return 0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Painter::Begin() {
    Atlas::Trim();
    Begin(Screen::Size(), Screen::PixelsPerUnit());
}

void Painter::Begin(Vec2 size, float pixelsPerUnit) {
    _vertices.clear();
    _batches.clear();
    _clips.assign(1, {{0, 0}, size});
    _pixelsPerUnit = pixelsPerUnit;
}

void Painter::Draw(const Picture& picture, const Affine& space, const Rect& area, const Paint& paint,
                   const Rect& part) {
    if (!picture || paint.color.a <= 0 || !IsVisible(space, area)) return;
    const AtlasRegion& region = RegionFor(picture, space, area.Size() / part.Size(), paint.look);
    AddPart(region, space, area, part, VertexColor(paint.color, paint.additive));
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

    const AtlasRegion& region = RegionFor(picture, space, picture.IsSliced() ? size * borderScale : room, paint.look);
    const Pixel color = VertexColor(paint.color, paint.additive);
    const Rect kept{area.min + room * shown.min, area.min + room * shown.max};
    for (const Span& row : Slice(area.min.y, area.max.y, borders.bottom, borders.top, size.y, borderScale)) {
        for (const Span& column : Slice(area.min.x, area.max.x, borders.left, borders.right, size.x, borderScale)) {
            const Span x = column.Within(kept.min.x, kept.max.x), y = row.Within(kept.min.y, kept.max.y);
            if (!x.IsEmpty() && !y.IsEmpty()) AddPart(region, space, AreaOf(x, y), PartOf(x, y), color);
        }
    }
}

void Painter::DrawTiled(const Picture& picture, const Affine& space, const Rect& area, Vec2 tileSize,
                        const Paint& paint, Vec2 scroll) {
    if (!picture || paint.color.a <= 0 || tileSize.x <= 0 || tileSize.y <= 0 || !IsVisible(space, area)) return;
    const AtlasRegion& region = RegionFor(picture, space, tileSize, paint.look);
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
            AddPart(region, space, AreaOf(x, y), PartOf(x, y), color);
        }
    }
}

void Painter::DrawSector(const Picture& picture, const Affine& space, const Rect& area, float fromDegrees,
                         float sweepDegrees, const Paint& paint) {
    if (!picture || paint.color.a <= 0 || !IsVisible(space, area)) return;
    const AtlasRegion& region = RegionFor(picture, space, area.Size(), paint.look);
    const Pixel color = VertexColor(paint.color, paint.additive);
    const auto vertex = [&](Vec2 at) { return Vertex{space.Point(area.min + area.Size() * at), color, region.Uv(at)}; };
    const Vertex middle = vertex({0.5f, 0.5f});

    float angle = std::fmod(std::min(fromDegrees, fromDegrees + sweepDegrees), 360.f);
    const float end = angle + std::min(std::abs(sweepDegrees), 360.f);
    for (float corner = std::floor((angle + 45) / 90) * 90 + 45; angle < end; corner += 90) {
        const float next = std::min(corner, end);
        AddQuad(region.texture, {middle, vertex(OnUnitSquare(angle)), vertex(OnUnitSquare(next)), middle});
        angle = next;
    }
}

void Painter::DrawQuad(const Picture& picture, const Affine& space, const std::array<Corner, 4>& corners,
                       const Paint& paint) {
    if (!picture || paint.color.a <= 0) return;
    const AtlasRegion& region = Atlas::RegionOf(*picture.Source(), paint.look, 0);
    const auto vertex = [&](const Corner& corner) {
        return Vertex{space.Point(corner.position), VertexColor(corner.color * paint.color, paint.additive),
                      region.Uv(corner.inPicture)};
    };
    AddQuad(region.texture, {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])});
}

void Painter::Fill(const Affine& space, const Rect& area, const Color& color) {
    Draw(Picture::White(), space, area, {color});
}

void Painter::PushClip(const Rect& clip) {
    _clips.push_back(clip.Intersection(Clip()));
}

void Painter::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

bool Painter::IsVisible(const Affine& space, const Rect& area) const {
    const Vec2 centre = space.Point(area.Centre()), half = area.Size() * 0.5f;
    const Vec2 reach = glm::abs(space.xAxis * half.x) + glm::abs(space.yAxis * half.y);
    return !Rect{centre - reach, centre + reach}.Intersection(Clip()).IsEmpty();
}

const AtlasRegion& Painter::RegionFor(const Picture& picture, const Affine& space, Vec2 wholeSize, Look look) const {
    PictureSource& source = *picture.Source();
    const Vec2 pixels = glm::abs(wholeSize) * Vec2(glm::length(space.xAxis), glm::length(space.yAxis)) * _pixelsPerUnit;
    Vec2 texels = source.pixelSize / kMostTexelsPerPixel;
    int halvings = 0;
    for (; halvings < PictureSource::kMostHalvings && texels.x > pixels.x && texels.y > pixels.y; ++halvings) {
        texels *= 0.5f;
    }
    return Atlas::RegionOf(source, look, halvings);
}

void Painter::AddPart(const AtlasRegion& region, const Affine& space, const Rect& area, const Rect& part, Pixel color) {
    const Vec2 low = region.Uv(part.min), high = region.Uv(part.max);
    AddQuad(region.texture, {{{space.Point(area.min), color, low},
                              {space.Point({area.max.x, area.min.y}), color, {high.x, low.y}},
                              {space.Point(area.max), color, high},
                              {space.Point({area.min.x, area.max.y}), color, {low.x, high.y}}}});
}

void Painter::AddQuad(Texture* texture, const std::array<Vertex, 4>& corners) {
    if (Clip().IsEmpty()) return;
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != Clip()) {
        _batches.push_back({texture, Clip(), static_cast<int>(_vertices.size() / 4), 0});
    }
    ++_batches.back().quadCount;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

}  // namespace redoubt
