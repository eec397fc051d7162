#include "engine/render/picture.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <zlib.h>

#include "base/fields.h"
#include "base/log.h"
#include "base/small_blocks.h"
#include "engine/assets/data.h"
#include "engine/render/atlas.h"
#include "engine/render/sheet_format.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

/// Art is drawn with two texels to a pixel of the smallest screen, for larger ones. Halved there, it looks as it did
/// filtered whole and takes a quarter of the memory, with room for the pops and pulses that draw it larger; a third
/// larger, it is kept whole.
constexpr float kArtTexelsPerPixel = 1.5f;

/// Each quad painted reads its picture's source, so the sources lie with the scene's blocks, a few large pages,
/// rather than one to a small page among the data read beside them.
std::shared_ptr<PictureSource> MakeSource() {
    return std::allocate_shared<PictureSource>(SceneAllocator<PictureSource>());
}

template <class T>
bool ReadInto(std::istream& stream, T* values, std::size_t count = 1) {
    return static_cast<bool>(stream.read(reinterpret_cast<char*>(values), count * sizeof(T)));
}

/// Inflates a picture's pixels from its sheet and hands them to `take` `rows` rows at a time. A damaged picture is
/// logged, and what could not be read of it is transparent.
void ReadBands(const fs::path& file, const SheetFormat::Entry& entry, int rows,
               const std::function<void(Bitmap band)>& take) {
    constexpr std::size_t kChunk = 1 << 16;
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(entry.offset);
    std::vector<Bytef> deflated(std::min<std::size_t>(entry.length, kChunk));
    std::size_t unread = entry.length;
    z_stream inflater{};
    bool intact = inflateInit(&inflater) == Z_OK, ended = false;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(intact ? &inflater : nullptr, inflateEnd);
    // Says whether the `size` bytes at `out` were filled.
    const auto inflateInto = [&](Bytef* out, std::size_t size) {
        inflater.next_out = out;
        inflater.avail_out = static_cast<uInt>(size);
        while (intact && !ended && inflater.avail_out > 0) {
            if (inflater.avail_in == 0) {
                const std::size_t chunk = std::min(unread, deflated.size());
                intact = chunk > 0 && ReadInto(stream, deflated.data(), chunk);
                unread -= chunk;
                inflater.next_in = deflated.data();
                inflater.avail_in = static_cast<uInt>(chunk);
                if (!intact) break;
            }
            const int result = inflate(&inflater, Z_NO_FLUSH);
            ended = result == Z_STREAM_END;
            intact = result == Z_OK || ended;
        }
        return inflater.avail_out == 0;
    };
    for (int top = 0; top < entry.pixelHeight; top += rows) {
        Bitmap band(entry.pixelWidth, std::min(rows, entry.pixelHeight - top));
        auto* const pixels = reinterpret_cast<Bytef*>(band.pixels.data());
        intact = inflateInto(pixels, band.pixels.size() * sizeof(Pixel)) && intact;
        take(std::move(band));
    }
    // The stream, its check included, ends where the pixels do.
    Bytef beyond = 0;
    if (intact && (inflateInto(&beyond, 1) || !ended)) intact = false;
    if (!intact) Log::Error("{}: the picture '{}' is damaged", file.string(), entry.name);
}

Bitmap ReadPixels(const fs::path& file, const SheetFormat::Entry& entry) {
    Bitmap bitmap;
    ReadBands(file, entry, entry.pixelHeight, [&bitmap](Bitmap whole) { bitmap = std::move(whole); });
    return bitmap;
}

/// The pictures of every sheet that has been asked for.
class Library {
public:
    Picture Find(std::string_view name) {
        const std::string_view sheet = name.substr(0, name.rfind('/'));
        if (!_sheets.contains(sheet)) Open(*_sheets.emplace(sheet).first);
        const auto found = _pictures.find(name);
        return found == _pictures.end() ? Picture() : found->second;
    }

private:
    void Open(const std::string& sheet) {
        const fs::path file = Data::FindFile("art/" + sheet + SheetFormat::kExtension).value_or("");
        std::ifstream stream(file, std::ios::binary);
        SheetFormat::Header header;
        if (!ReadInto(stream, &header) || header.version != SheetFormat::kVersion) return;
        SheetFormat::Entry entry;
        for (unsigned i = 0; i < header.count && ReadInto(stream, &entry); ++i) {
            entry.name[sizeof entry.name - 1] = 0;
            auto source = MakeSource();
            source->name = sheet + '/' + entry.name;
            source->bounds = {{entry.x, -entry.y - entry.height}, {entry.x + entry.width, -entry.y}};
            source->slices = {entry.slices[0], entry.slices[1], entry.slices[2], entry.slices[3]};
            source->pixelSize = Vec2(entry.pixelWidth, entry.pixelHeight);
            source->read = [file, entry] { return ReadPixels(file, entry); };
            source->readBands = [file, entry](int rows, const std::function<void(Bitmap)>& take) {
                ReadBands(file, entry, rows, take);
            };
            source->opaque = entry.opaque != 0;
            source->mostTexelsPerPixel = kArtTexelsPerPixel;
            _pictures.emplace(source->name, Picture(source));
        }
    }

    std::set<std::string, std::less<>> _sheets;
    std::map<std::string, Picture, std::less<>> _pictures;
};

}  // namespace

Picture Picture::Find(std::string_view name) {
    static Library library;
    return name == White().Name() ? White() : library.Find(name);
}

Picture Picture::Named(std::string_view name) {
    Picture picture = Find(name);
    if (!picture) Log::Error("There is no picture '{}'", name);
    return picture;
}

const Picture& Picture::White() {
    static const Picture white = [] {
        const Vec2 half(kArtUnitsPerCell / 2);
        Picture picture = FromBitmap(Bitmap(1, 1, Pixel::Coverage(255)), {-half, half});
        picture._source->name = "white";
        picture._source->hardEdges = true;
        return picture;
    }();
    return white;
}

Picture Picture::FromBitmap(Bitmap bitmap, const Rect& bounds) {
    auto source = MakeSource();
    source->bounds = bounds;
    source->pixelSize = Vec2(bitmap.width, bitmap.height);
    source->hardEdges = false;
    source->read = [bitmap = std::move(bitmap)] { return bitmap; };
    return Picture(std::move(source));
}

Picture Picture::Canvas(int width, int height) {
    auto source = MakeSource();
    source->pixelSize = Vec2(width, height);
    source->bounds = {-0.5f * source->pixelSize, 0.5f * source->pixelSize};
    source->canvas = std::make_unique<Texture>(width, height);
    return Picture(std::move(source));
}

const std::string& Picture::Name() const {
    static const std::string none;
    return _source ? _source->name : none;
}

Rect Picture::Bounds() const {
    return _source ? _source->bounds : Rect{};
}

Vec2 Picture::Pivot() const {
    const Rect bounds = Bounds();
    return bounds.IsEmpty() ? Vec2(0.5f) : -bounds.min / bounds.Size();
}

Borders Picture::Slices() const {
    return _source ? _source->slices : Borders{};
}

Picture Picture::InPalette(std::string_view palette) const {
    if (Name().empty()) return *this;
    const std::string plain = Name().substr(0, Name().find('@'));
    const Picture variant = Find(fmt::format("{}@{}", plain, palette));
    return variant ? variant : Find(plain);
}

void Picture::Read(const Json& json, const Reading& reading) {
    const auto name = FromJson<std::string>(json, reading);
    *this = Find(name);
    if (!*this && !name.empty()) throw DataError(fmt::format("there is no picture '{}'", name));
}

Json Picture::Write() const {
    return Name();
}

}  // namespace redoubt
