#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace redoubt {

class Animator;
class Button;
class Image;
class Label;
struct ConveyorItemData;

/// A card, on the belt or in the bag. At most one of them all is picked.
class ConveyorItemUI : public Component {
public:
    using UseAction = std::function<void(int index, bool deselected, bool inBag)>;

    /// Its place on the belt or in the bag.
    int Index = 0;
    /// Part of a configuration, so it outlasts the card.
    const ConveyorItemData* Data = nullptr;

    void Init(const ConveyorItemData& data, bool inBag, UseAction action);
    /// A tap: picks it, or lets go of it if it was picked.
    void Use();
    static Ref<ConveyorItemUI> Selected() { return _selected; }
    static void ClearSelection();

    bool IsInBag() const { return isInBag; }
    bool IsMirror() const;
    int GetLevel() const { return _level; }
    /// 0 hides the badge.
    void SetLevel(int level);
    /// For a mirror: shows the card that it repeats.
    void Reflect(const ConveyorItemData& repeated, int level);

    /// Trembles, as a card that can be swapped.
    void SetHighlighted(bool on);
    void ScaleAnimation();
    /// Starts that much further down and rides up to its place.
    void SlideUp(float distance, float speed);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Select();
    void Deselect();

    static inline Ref<ConveyorItemUI> _selected;

    Ref<Animator> animator;
    Ref<Image> Background;
    Ref<Image> Icon;
    /// The mirror's own sign, beside what it repeats.
    Ref<Image> Icon2;
    Ref<Label> Title;
    Ref<Object> LevelObj;
    Ref<Label> Level;
    Ref<Button> btn;
    UseAction useAction;
    int _level = 0;
    bool isInBag = false;
};

/// A stack of saved cards in the bag.
class ConveyorItemInBag : public Component {
public:
    Ref<ConveyorItemUI> item;
    Ref<Label> count;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
