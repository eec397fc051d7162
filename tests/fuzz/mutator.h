#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace redoubt::Fuzz {

/// Makes inputs from seeds by a few random edits each: bits flipped, bytes and tokens put in, ranges cut, copied or
/// taken from another seed. It starts from the same state on every run, so that a failure comes back.
class Mutator {
public:
    explicit Mutator(std::vector<std::string> seeds) : _seeds(std::move(seeds)) {}

    std::string Next();

private:
    size_t Below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(_random); }
    void Edit(std::string& input);

    std::vector<std::string> _seeds;
    std::string _last;
    std::mt19937_64 _random{1};
};

}  // namespace redoubt::Fuzz
