/*
 * Turns a text into characters that each carry the scale, rise, colour and sprite name in force
 * where they stand, and has helpers that clean, escape and check texts. `MarkupReader` goes
 * through the text from front to back with a stack of values for each kind of tag, and copies the
 * innermost values into each character it adds. Later stages can then treat characters one by one
 * without knowing where a tag began. A reader gives its result away at the end, so it serves for
 * one text.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include <hb.h>

#include "base/format.h"
#include "base/strings.h"

namespace redoubt {
namespace {

constexpr float kMaxScale = 10;

std::string_view Unquoted(std::string_view value) {
    // A bare value ends at the first space and a quoted one at the next quote, so `"Token"
    // index=0` gives Token. If the end is missing, the rest is taken.
    if (!value.starts_with('"')) return value.substr(0, value.find(' '));
    value.remove_prefix(1);
    return value.substr(0, value.find('"'));
}

std::optional<float> ParseMeasure(std::string_view value, std::string_view unit) {
    // The unit is required: with "em", "-0.2em" gives -0.2 and "-0.2" gives nothing.
    if (!value.ends_with(unit)) return std::nullopt;
    return ParseFloat(value.substr(0, value.size() - unit.size()));
}

std::optional<float> ParseScale(std::string_view value) {
    const std::optional<float> percent = ParseMeasure(value, "%");
    if (!percent) return std::nullopt;
    // 120% gives 1.2, and 5000% is held at 10.
    return std::clamp(*percent / 100, 0.0f, kMaxScale);
}

/// The values that the open tags of one kind have set, innermost last.
template <class T>
class OpenTags {
public:
    // An unreadable value opens nothing and returns false, which makes the reader show the tag as
    // letters.
    bool Open(std::optional<T> value) {
        if (value) _values.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        if (!_values.empty()) _values.pop_back();
        // True even if nothing was open, so a stray closing tag vanishes instead of being shown.
        return true;
    }

    std::optional<T> Value() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

class MarkupReader {
public:
    MarkedText Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && Obey(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // The search starts at 1 to step over a '<' that began no tag; from 0 it would
                // find that one again and the loop would not advance. In "< 2 <size=50%>" the
                // first try fails on the name " 2 <size", "< 2 " becomes letters, and the size tag
                // is read next.
                const std::string_view letters = text.substr(0, text.find('<', 1));
                for (const char32_t code : DecodeUtf8(letters)) Add(code);
                text.remove_prefix(letters.size());
            }
        }
        return std::move(_text);
    }

private:
    /// False if this is no tag of ours.
    bool Obey(std::string_view tag) {
        if (tag == "/size") return _scales.Close();
        if (tag == "/color") return _colors.Close();
        if (tag == "/voffset") return _rises.Close();

        const size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "size") return _scales.Open(ParseScale(value));
        if (name == "color") return _colors.Open(Color::Parse(value));
        if (name == "voffset") return _rises.Open(ParseMeasure(value, "em"));
        // The name is all that stands before the first '=', so `<sprite name=Token>` arrives as
        // "sprite name".
        if (name != "sprite" && name != "sprite name") return false;
        Add(kInlineSprite, value);
        return true;
    }

    void Add(char32_t code, std::string_view sprite = {}) {
        // Nested values replace each other and do not multiply: 50% inside 200% gives 0.5.
        _text.push_back(
            {code, _scales.Value().value_or(1), _rises.Value().value_or(0), _colors.Value(), std::string(sprite)});
    }

    MarkedText _text;
    // Separate stacks are what let tags close in any order: `</size>` drops a scale and leaves a
    // colour opened after it in force.
    OpenTags<float> _scales;
    OpenTags<float> _rises;
    OpenTags<Color> _colors;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

bool IsHiddenMark(char32_t character) {
    if (character < 0x20 || (character >= 0x7f && character < 0xa0)) return true;
    // Both joiners are in the format category, so they must be let through before the switch.
    if (character == U'\u200c' || character == U'\u200d') return false;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR: return true;
        default: return false;
    }
}

std::string WithoutHiddenMarks(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsHiddenMark);
    return EncodeUtf8(characters);
}

MarkedText WithoutMarkup(std::string_view text) {
    MarkedText marked;
    for (const char32_t code : DecodeUtf8(text)) {
        // Line breaks are dropped as well, so the result is shaped as one paragraph.
        if (!IsHiddenMark(code)) marked.push_back({code});
    }
    return marked;
}

std::string EscapeMarkup(std::string_view text) {
    // The space becomes part of the tag's name, which then matches none that the reader knows.
    return Replace(text, "<", "<\u200b");  // A space of no width.
}

std::string ReadableText(const MarkedText& text) {
    std::string readable;
    for (const MarkedCharacter& character : text) {
        readable += character.sprite.empty() ? EncodeUtf8({&character.code, 1}) : "[" + character.sprite + "]";
    }
    return readable;
}

bool ShowsRawMarkup(const MarkedText& text) {
    const auto looksRaw = [](const MarkedCharacter& first, const MarkedCharacter& next) {
        // "a < b" passes, while "</b" and "{0" are reported. Tags that were obeyed are no longer
        // in the text.
        const bool opensTag = first.code == '<' && (next.code == '/' || (next.code >= 'a' && next.code <= 'z'));
        return opensTag || (first.code == '{' && IsDigit(next.code));
    };
    return std::ranges::adjacent_find(text, looksRaw) != text.end();
}

}  // namespace redoubt
