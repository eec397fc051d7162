#pragma once

#include "engine/text/edited_line.h"
#include "engine/ui/control.h"

namespace redoubt {

class Label;

/// A field for one line of text; see data/kit/input.yaml. A tap gives it the keyboard until Enter, Escape or a press
/// elsewhere. Of a text that is too long for it, it shows the part around the caret.
class TextInput : public Control {
public:
    /// By the player only.
    Signal<const std::string&> Changed;
    /// Enter was pressed.
    Signal<const std::string&> Submitted;
    /// It lost the keyboard, in whatever way.
    Signal<const std::string&> EditEnded;

    InputRules rules;

    /// Keyboard shortcuts hold still while this is true.
    static bool AnyHasFocus() { return static_cast<bool>(_focused); }

    std::string Text() const { return _line.Text(); }
    void SetText(std::string_view text);

    bool HasFocus() const { return _focused.Get() == this; }
    void Focus();
    void Unfocus();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override;
    void LateUpdate() override;
    void OnLaidOut() override;
    bool FollowsEachLayOut() const override { return true; }
    void EndDraw(const PaintContext& context) override;
    void OnTap(const PointerEvent& event) override;

private:
    void Edit();
    void MoveCaret();
    void Show();
    void ShowPartAroundCaret();
    float CaretXAt(size_t shownIndex) const;

    static inline Ref<TextInput> _focused;

    Ref<Label> _text;
    Ref<Label> _placeholder;

    EditedLine _line;
    size_t _firstShown = 0;
    float _shownWidth = 0;
    float _secondsSinceEdit = 0;
};

}  // namespace redoubt
