#pragma once

#include <string>
#include <string_view>

namespace redoubt {

class Json;
struct Reading;

/// One of the named storeys of the board in data/sorting_layers.yaml. Whatever is on a higher one covers all below it.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer();
    /// Throws `DataError` if there is no such layer.
    explicit SortingLayer(std::string_view name);

    const std::string& Name() const;
    /// From 0 at the bottom.
    int Height() const { return _height; }
    bool operator==(const SortingLayer&) const = default;

    void Read(const Json& json, const Reading& reading);
    Json Write() const;

private:
    int _height;
};

}  // namespace redoubt
