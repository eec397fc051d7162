#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class BarButton;
class Label;
struct LevelEditorSectionData;

/// Names the section, between buttons that lead to its neighbours.
class SectionsUI : public Component {
public:
    /// Switches the whole editor to the section, with its layer and its first tool.
    static void Enter(const LevelEditorSectionData& section);

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void OnSectionSwitch(const LevelEditorSectionData& section);

    Ref<BarButton> _previousButton;
    Ref<BarButton> _nextButton;
    Ref<Label> _title;
};

}  // namespace redoubt
