#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

/// Names its object after where it stands, "Empty(1.50, -2.00, 0.00)", which is how saved waves refer to cells. It does
/// so on activation and again a frame later, for whoever moves the object only after taking it from its pool.
class UniqueNameSetter : public Component {
public:
    std::string Name;

    static std::string NameAt(const std::string& prefix, Vec2 position);
    void UpdateName() { Host().SetName(NameAt(Name, Position())); }

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    Task UpdateNameNextFrame();
};

}  // namespace redoubt
