#include "engine/text/edited_line.h"

#include <algorithm>

#include "base/strings.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace redoubt {
namespace {

/// Even a field without a limit does not take a whole pasted book.
constexpr size_t kMostCharacters = 4096;

char32_t AsLatinNumeral(char32_t character) {
    for (const char32_t zero : {U'۰', U'٠'}) {  // Persian and Arabic
        if (character >= zero && character <= zero + 9) return '0' + (character - zero);
    }
    return character == U'٫' ? '.' : character;
}

/// What a label can draw: a character that the game's fonts have and that shows as itself. A one-line field holds no
/// line break either.
bool IsDrawable(char32_t character) {
    return !IsHiddenMark(character) && Font::Having(character);
}

}  // namespace

std::string EditedLine::Text() const {
    return EncodeUtf8(_characters);
}

void EditedLine::Set(std::string_view text) {
    _characters = DecodeUtf8(text);
    _caret = _characters.size();
}

void EditedLine::Type(std::string_view typed, const InputRules& rules) {
    const size_t limit = rules.limit > 0 ? rules.limit : kMostCharacters;
    for (char32_t character : DecodeUtf8(typed)) {
        if (_characters.size() >= limit) return;
        if (rules.mode != InputMode::Text) character = AsLatinNumeral(character);
        if (Accepts(character, rules.mode)) _characters.insert(_caret++, 1, character);
    }
}

bool EditedLine::Accepts(char32_t character, InputMode mode) const {
    if (mode == InputMode::Text) return IsDrawable(character);
    if (_caret == 0 && _characters.starts_with('-')) return false;
    if (character == '-') return _caret == 0;
    if (character == '.') return mode == InputMode::Decimal && _characters.find('.') == _characters.npos;
    return IsDigit(character);
}

void EditedLine::EraseBefore() {
    if (_caret > 0) _characters.erase(--_caret, 1);
}

void EditedLine::EraseAfter() {
    _characters.erase(_caret, 1);
}

void EditedLine::MoveCaretTo(std::ptrdiff_t position) {
    _caret = std::clamp<std::ptrdiff_t>(position, 0, std::ssize(_characters));
}

}  // namespace redoubt
