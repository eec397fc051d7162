/*
 * Packs and unpacks gzip data with zlib. Each direction sets up a stream of its own, lets `Pump`
 * drain it in 32 KiB chunks until zlib reports the end, and then frees zlib's state.
 */
#include "base/gzip.h"

#include <array>
#include <limits>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace redoubt {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // The 16 asks for gzip's header and trailer in place of zlib's.
constexpr int kDefaultMemoryLevel = 8;

/// Feeds all of `input` through `deflate` or `inflate`.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                                size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 1 << 15> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so a small input that unpacks to something huge is given up at
        // most one chunk past the limit.
        if (output.size() > limit) return std::nullopt;
    }
    // Input that is cut short ends the loop with Z_BUF_ERROR, as zlib can make no more progress;
    // damaged input ends it with Z_DATA_ERROR.
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Z_FINISH says that no more input will follow, so `deflate` writes the trailer and reports
    // the end of the stream.
    std::optional<std::string> packed = Pump(stream, deflate, Z_FINISH, bytes, std::numeric_limits<size_t>::max());
    deflateEnd(&stream);
    return std::move(packed).value();
}

std::optional<std::string> Gunzip(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
    std::optional<std::string> bytes = Pump(stream, inflate, Z_NO_FLUSH, packed, limit);
    inflateEnd(&stream);
    return bytes;
}

}  // namespace redoubt
