#include "engine/text/edited_line.h"

#include <algorithm>

#include <hb.h>

#include "base/strings.h"
#include "engine/text/font.h"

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

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

/// Marks that are never seen but change how the text around them reads: direction overrides and isolates, invisible
/// spaces and separators, and line breaks, which a one-line field cannot hold. Persian words need the two joiners.
bool IsHiddenMark(char32_t character) {
    if (character == U'\u200c' || character == U'\u200d') return false;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR: return true;
        default: return false;
    }
}

/// What a label can draw: a character that the game's fonts have and that shows as itself.
bool IsDrawable(char32_t character) {
    return !IsControl(character) && !IsHiddenMark(character) && Font::Having(character);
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
