#pragma once

#include "engine/assets/template.h"

namespace redoubt {

/// Puts one copy of each of its templates into the scene when asked.
class TemplateCreator : public Component {
public:
    void Create() const;

    void Describe(Fields& fields) override;

private:
    std::vector<Template<>> _templates;
};

}  // namespace redoubt
