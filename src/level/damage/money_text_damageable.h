#pragma once

#include "engine/assets/template.h"

namespace redoubt {

class WorldLabel;

/// The "+12" that pops up where something was destroyed.
class MoneyTextDamageable : public Component {
public:
    /// Takes one from the scene's pool, to which it returns by itself.
    static void Show(Template<MoneyTextDamageable> source, int value, Vec2 position);

    void Describe(Fields& fields) override;

private:
    void Init(int value, Vec2 position);
    void Vanish();

    Ref<WorldLabel> txt;
    Color defaultColor;
};

}  // namespace redoubt
