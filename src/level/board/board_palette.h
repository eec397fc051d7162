#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

/// On a ground: the palette (data/art/palettes.yaml) that the cells standing on it take their colours from.
class BoardPalette : public Component {
public:
    /// That of the ground that was laid last.
    static inline std::string Current;
    static inline Signal<> Changed;

    const std::string& Name() const { return _name; }

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    std::string _name;
};

/// Shows its object's sprite in the board's palette, so that one build cell, bridge or tree suits every ground. A
/// picture that names a palette of its own keeps that.
class PaletteFollower : public Component {
public:
    void OnCreated() override;
    void OnActivated() override { Recolour(); }

private:
    void Recolour();

    Picture _plain;
};

}  // namespace redoubt
