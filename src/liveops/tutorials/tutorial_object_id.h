#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

/// The name by which a tutorial points at an object.
class TutorialObjectID : public Component {
public:
    static constexpr const char* kNone = "NONE";

    std::string id = kNone;

    TutorialObjectID();
    ~TutorialObjectID() override;

    void ClearID() { id = kNone; }
    /// The object of that id in any case: an active one if there is one.
    static Ref<Object> Find(std::string_view id);

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
