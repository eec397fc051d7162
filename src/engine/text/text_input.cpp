/*
 * Turns typing, keys and taps into edits of `_line` and shows in `_text` a stretch of it that
 * starts at `_firstShown` and holds the caret. While the field has focus, `LateUpdate` first looks
 * for a reason to leave, then edits. Changes of text, caret, focus or width end in `Show`, which
 * restarts the blink and fits the stretch anew. Label positions count from `_firstShown`, line
 * positions from the start of the text. `_focused` is shared by all fields, so one at most has the
 * keyboard.
 */
#include "engine/text/text_input.h"

#include "base/strings.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/ui/interface.h"

namespace redoubt {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretHalfWidth = 1;
constexpr float kCaretHalfHeightInEms = 0.55f;
/// More than any field has room for; it bounds the search for the part that fits.
constexpr size_t kMostShown = 160;

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("mode", rules.mode);
    fields.Add("limit", rules.limit);
    FIELDS(_text, _placeholder);
}

void TextInput::OnCreated() {
    Control::OnCreated();
    _text->plain = true;
    // `CaretX` works on one line only, so the label must not wrap.
    _text->autoSize = _text->wrap = false;
    Show();
}

void TextInput::OnDeactivated() {
    Control::OnDeactivated();
    Unfocus();
}

// A name from a save or from the server may hold marks that typing would not let in, and that its label leaves out.
void TextInput::SetText(std::string_view text) {
    const std::string shown = WithoutHiddenMarks(text);
    if (shown == Text()) return;
    _line.Set(shown);
    Show();
}

void TextInput::Focus() {
    if (HasFocus() || !CanBeUsed()) return;
    // The old field must leave while `_focused` still points to it, or its `Unfocus` would return
    // early without `EditEnded`.
    if (_focused) _focused->Unfocus();
    _focused = this;
    Show();
}

void TextInput::Unfocus() {
    if (!HasFocus()) return;
    // Cleared before `Show`, which then treats the caret as 0 and scrolls back to the start of the
    // text.
    _focused = nullptr;
    Show();
    EditEnded.Emit(Text());
}

void TextInput::OnTap(const PointerEvent& event) {
    Focus();
    const float x = _text->GetBox().ScreenToLocal(event.position).x;
    size_t nearest = 0;
    // Three characters have four caret positions, 0 to 3; a tie goes to the later one.
    for (size_t i = 1; i <= _text->CharacterCount(); ++i) {
        if (std::abs(CaretXAt(i) - x) <= std::abs(CaretXAt(nearest) - x)) nearest = i;
    }
    _line.MoveCaretTo(_firstShown + nearest);
    Show();
}

// Late, so that whoever reads the same key in this frame still sees that it was meant for the field.
void TextInput::LateUpdate() {
    if (!HasFocus()) return;
    _secondsSinceEdit += Time::RealDelta();
    const bool pressedElsewhere = Input::PointerWentDown() && !IsPressed();
    if (pressedElsewhere || !CanBeUsed() || Input::KeyWentDown(Key::Escape)) return Unfocus();

    Edit();
    // Comes after `Edit`, so characters typed in the same frame are submitted too. `EditEnded`
    // goes out before `Submitted`.
    if (Input::KeyWentDown(Key::Enter)) {
        Unfocus();
        Submitted.Emit(Text());
    }
}

void TextInput::Edit() {
    const EditedLine before = _line;
    _line.Type(Input::TypedText(), rules);
    if (Input::KeyWentDown(Key::Backspace)) _line.EraseBefore();
    if (Input::KeyWentDown(Key::Delete)) _line.EraseAfter();
    MoveCaret();
    // A caret move alone needs a new `Show`, but not `Changed`.
    if (_line == before) return;
    Show();
    if (Text() != before.Text()) Changed.Emit(Text());
}

void TextInput::MoveCaret() {
    const auto& cells = _text->Shaped().cells;
    // In a right-to-left paragraph the Right key steps back in reading order: from 4 to 3.
    const int rightwards = !cells.empty() && cells.front().paragraphLevel != 0 ? -1 : 1;
    const auto caret = static_cast<std::ptrdiff_t>(_line.Caret());
    if (Input::KeyWentDown(Key::Right)) _line.MoveCaretTo(caret + rightwards);
    if (Input::KeyWentDown(Key::Left)) _line.MoveCaretTo(caret - rightwards);
    if (Input::KeyWentDown(Key::Home)) _line.MoveCaretTo(0);
    if (Input::KeyWentDown(Key::End)) _line.MoveCaretTo(std::ssize(_line.Characters()));
}

void TextInput::OnLaidOut() {
    const float width = _text->GetBox().PlacedArea().Size().x;
    // Without this test, every layout would restart the blink.
    if (std::exchange(_shownWidth, width) != width) Show();
}

void TextInput::Show() {
    _secondsSinceEdit = 0;
    _placeholder->SetEnabled(_line.Characters().empty() && !HasFocus());
    ShowPartAroundCaret();
}

void TextInput::ShowPartAroundCaret() {
    const std::u32string_view all = _line.Characters();
    const size_t caret = HasFocus() ? _line.Caret() : 0;
    // Each trial overwrites the label's text, hence the final `SetText` below.
    const auto fits = [&](size_t first, size_t end) {
        _text->SetText(EncodeUtf8(all.substr(first, end - first)));
        return _text->PreferredWidth() <= _shownWidth;
    };

    // Stays near the old start to avoid jumps. With the caret at 200 the start is at least 40, so
    // `end` below cannot begin before the caret.
    size_t first = std::clamp(_firstShown, caret - std::min(caret, kMostShown), caret);
    while (first < caret && !fits(first, caret)) ++first;
    size_t end = std::min(all.size(), first + kMostShown);
    while (end > caret && !fits(first, end)) --end;
    while (first > 0 && end == all.size() && fits(first - 1, end)) --first;
    _firstShown = first;
    _text->SetText(EncodeUtf8(all.substr(first, end - first)));
}

float TextInput::CaretXAt(size_t shownIndex) const {
    return CaretX(_text->Shaped(), _text->Layout(), shownIndex);
}

void TextInput::EndDraw(const PaintContext& context) {
    // Visible for the first half of each second: at 1.2 s the remainder 0.2 shows it, at 1.7 s it
    // is hidden.
    if (!HasFocus() || std::fmod(_secondsSinceEdit, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Vec2 centre(CaretXAt(_line.Caret() - _firstShown), _text->GetBox().PlacedArea().Centre().y);
    const Vec2 half(kCaretHalfWidth, kCaretHalfHeightInEms * _text->size);
    context.painter.Fill(Interface::ToScreen(_text->Host()), {centre - half, centre + half},
                         _text->GetColor() * context.tint);
}

}  // namespace redoubt
