#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// One dot of a page indicator.
class PopUpPageIcon : public Component {
public:
    void SetCurrent(bool isCurrent) { _toggle->SetActive(isCurrent); }

    void Describe(Fields& fields) override;

private:
    Ref<Object> _toggle;
};

/// The dots under a dialog of several pages. Give its object a row layout.
class PopUpPageIcons : public Component {
public:
    /// None of them is current yet.
    void Init(int count);
    void Switch(int index);

private:
    std::vector<Ref<PopUpPageIcon>> _icons;
};

}  // namespace redoubt
