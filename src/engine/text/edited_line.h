#pragma once

#include <string>
#include <string_view>

#include "base/named_enum.h"

namespace redoubt {

/// The number modes take a leading minus, and turn Persian digits into the Latin ones that the game parses.
NAMED_ENUM(InputMode, Text, Integer, Decimal);

struct InputRules {
    InputMode mode = InputMode::Text;
    int limit = 0;  ///< The most characters; 0 for any number.
};

/// One line that a player is editing, and the caret in it. Positions count characters in reading order.
class EditedLine {
public:
    std::string Text() const;
    const std::u32string& Characters() const { return _characters; }
    size_t Caret() const { return _caret; }
    bool operator==(const EditedLine&) const = default;

    /// Takes the text as it is, whatever the rules, and puts the caret at its end.
    void Set(std::string_view text);
    /// Inserts at the caret those characters that the rules allow. Text takes only what the game's fonts can draw.
    void Type(std::string_view typed, const InputRules& rules);
    void EraseBefore();
    void EraseAfter();
    /// Stops at either end.
    void MoveCaretTo(std::ptrdiff_t position);

private:
    bool Accepts(char32_t character, InputMode mode) const;

    std::u32string _characters;
    size_t _caret = 0;
};

}  // namespace redoubt
