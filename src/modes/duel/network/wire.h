#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace redoubt {

/// Why a message of the duel cannot be read.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The first byte of every message.
enum class Channel : uint8_t { Lobby, Input };

constexpr size_t kLongestWireText = 125;

/// Builds a message of the duel. Integers are little-endian, and a string follows its length as 16 bits.
class WireWriter {
public:
    template <class... T>
    void Write(const T&... values) {
        (Put(values), ...);
    }
    const std::string& Bytes() const { return _bytes; }

private:
    void Put(std::integral auto value) {
        for (size_t byte = 0; byte < sizeof value; ++byte)
            _bytes += static_cast<char>(static_cast<uint64_t>(value) >> (8 * byte));
    }
    void Put(const std::string& text) {
        Put(static_cast<uint16_t>(text.size()));
        _bytes += text;
    }

    std::string _bytes;
};

/// Takes such a message apart. It throws `BadMessage` rather than read past the end.
class WireReader {
public:
    explicit WireReader(std::string_view bytes) : _left(bytes) {}

    template <class... T>
    void Read(T&... values) {
        (Get(values), ...);
    }
    void ExpectEnd() const {
        if (!_left.empty()) throw BadMessage("it is too long");
    }

private:
    std::string_view Take(size_t count) {
        if (count > _left.size()) throw BadMessage("it is too short");
        const std::string_view taken = _left.substr(0, count);
        _left.remove_prefix(count);
        return taken;
    }
    template <std::integral T>
    void Get(T& value) {
        const std::string_view bytes = Take(sizeof value);
        uint64_t sum = 0;
        for (size_t byte = 0; byte < bytes.size(); ++byte)
            sum |= uint64_t{static_cast<uint8_t>(bytes[byte])} << (8 * byte);
        value = static_cast<T>(sum);
    }
    void Get(std::string& text) {
        uint16_t length = 0;
        Get(length);
        if (length > kLongestWireText) throw BadMessage("a text is too long");
        text = Take(length);
    }

    std::string_view _left;
};

}  // namespace redoubt
