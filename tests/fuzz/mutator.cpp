#include "tests/fuzz/mutator.h"

#include <iterator>
#include <string_view>

namespace redoubt::Fuzz {
namespace {

constexpr size_t kLongestInput = 1 << 20;

// What readers of JSON and of binary messages tend to stumble over.
constexpr std::string_view kTokens[] = {
    "null",
    "true",
    "-1",
    "0",
    "1e999",
    "-0.0",
    "2147483648",
    "-9223372036854775809",
    "18446744073709551616",
    "\"\"",
    "[]",
    "{}",
    "[[[[[[[[",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\xff\xfe",
    "\xf0\x9f\x98",
    "NaN",
    ",",
    ":",
    "\"a\":",
    "\n",
};

}  // namespace

std::string Mutator::Next() {
    // Half of the time the last input grows further, so that edits can add up.
    std::string input = !_last.empty() && Below(2) == 0 ? _last : _seeds[Below(_seeds.size())];
    for (size_t edits = 1 + Below(4); edits > 0; --edits) Edit(input);
    if (input.size() > kLongestInput) input.resize(kLongestInput);
    return _last = input;
}

void Mutator::Edit(std::string& input) {
    const size_t at = Below(input.size() + 1);
    const size_t length = 1 + Below(std::min<size_t>(input.size() - std::min(at, input.size()) + 1, 64));
    switch (Below(7)) {
        case 0:
            if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
            break;
        case 1: input.insert(at, 1, static_cast<char>(Below(256))); break;
        case 2: input.insert(at, kTokens[Below(std::size(kTokens))]); break;
        case 3: input.erase(std::min(at, input.size()), length); break;
        case 4: input.insert(at, input.substr(std::min(at, input.size()), length)); break;
        case 5: {
            const std::string& other = _seeds[Below(_seeds.size())];
            const size_t from = Below(other.size() + 1);
            input.insert(at, other.substr(from, length));
            break;
        }
        default:
            // Digits are where numbers go out of range.
            if (at < input.size()) input[at] = static_cast<char>('0' + Below(10));
    }
}

}  // namespace redoubt::Fuzz
