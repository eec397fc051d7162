#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace redoubt::art {

std::string ReadText(const std::filesystem::path& file);

/// What all sheets of an art folder have in common.
struct Commons {
    explicit Commons(const std::filesystem::path& folder);

    /// The content of `_shared.svg`.
    std::string definitions;
    /// Colours by name, in palettes by name. Each is already laid over the default one.
    std::map<std::string, std::map<std::string, std::string>> palettes;
};

/// One picture to be made: a symbol in one palette.
struct Drawing {
    std::string symbol;
    std::string palette;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::array<float, 4> slices{};
    float scale = 0;
    bool isTile = false;

    /// "NAME" or "NAME@palette".
    std::string Name() const;
    int PixelWidth() const;
    int PixelHeight() const;
};

/// An SVG file of symbols, read and checked by the rules of docs/art.md. Throws on a fault, naming line or symbol.
class Sheet {
public:
    Sheet(const std::string& svg, const Commons& commons);

    const std::vector<Drawing>& Drawings() const { return _drawings; }
    /// A whole SVG document that shows just this drawing, with `margin` pixels more on every side.
    std::string Document(const Drawing& drawing, int margin) const;
    /// Differs whenever the pictures would.
    std::string Fingerprint() const;

private:
    std::vector<Drawing> _drawings;
    /// What the root element hands down to its content, such as `stroke-linejoin`.
    std::string _inherited;
    std::map<std::string, std::string> _contentByPalette;
};

}  // namespace redoubt::art
