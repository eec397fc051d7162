#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

/// The name by which a tutorial points at an object.
class TutorialObjectID : public Component {
public:
    static constexpr const char* kNone = "NONE";

    std::string id = kNone;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
