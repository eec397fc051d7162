/*
 * Hands out the slots and generations by which weak handles tell whether their object still lives.
 * An object takes a free slot and remembers its current generation; ending its life raises that
 * generation, so every handle with the old number tests false, and the slot can be used again.
 */
#include "base/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <cxxabi.h>

namespace redoubt {
namespace {

// The two fixed slots exist before any constructor has run, so static `Ref`s can be tested at any time.
constinit uint32_t fixedSlots[] = {1, 0};

struct Slots {
    std::vector<uint32_t> generations{std::begin(fixedSlots), std::end(fixedSlots)};
    std::vector<uint32_t> unused;
};

Slots& TheSlots() {
    // Never destroyed, so that static objects can still end their lives while the process exits.
    static auto& slots = *new Slots;
    return slots;
}

}  // namespace

constinit uint32_t* detail::generations = fixedSlots;

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view prefix : {"redoubt::", "(anonymous namespace)::"}) {
        // The position stays put after an erase, so a prefix that follows directly is found too.
        for (size_t at = 0; (at = name.find(prefix, at)) != std::string::npos;) name.erase(at, prefix.size());
    }
    return name;
}

void detail::ThrowDeadRef(const std::type_info& refType) {
    throw std::logic_error("used an empty or dead " + TypeName(refType));
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing may have moved the vector, and `IsAlive` reads through this pointer.
        detail::generations = slots.generations.data();
    }
    _life = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // The destructor calls this again after an early end; without the check the slot would be
    // listed as unused twice and shared by two objects.
    if (!_life.IsAlive()) return;
    ++detail::generations[_life.slot];
    TheSlots().unused.push_back(_life.slot);
}

}  // namespace redoubt
