/*
 * Turns the name of a layer into its position in one list, which is loaded on first use and shared
 * by all layers. A layer keeps just that index, and looks its name up again to be written.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/asset.h"

namespace redoubt {
namespace {

struct SortingLayers : DataAsset {
    std::vector<std::string> layers;

    void Describe(Fields& fields) override { FIELDS(layers); }
};
REGISTER_ASSET(SortingLayers);

const std::vector<std::string>& Names() {
    static const auto asset = Asset<SortingLayers>::Load("sorting_layers");
    return asset->layers;
}

}  // namespace

SortingLayer::SortingLayer() : SortingLayer("Default") {}

SortingLayer::SortingLayer(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) throw DataError(fmt::format("there is no sorting layer '{}'", name));
    // In a list of Default and Turret, the latter gets height 1.
    _height = static_cast<int>(found - Names().begin());
}

const std::string& SortingLayer::Name() const {
    return Names()[_height];
}

// An unknown name throws before the assignment, so the old layer stays.
void SortingLayer::Read(const Json& json, const Reading& reading) {
    *this = SortingLayer(FromJson<std::string>(json, reading));
}

Json SortingLayer::Write() const {
    return Name();
}

}  // namespace redoubt
