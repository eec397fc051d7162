/*
 * Takes a text from its source to painted letters in stages that keep their results: it is
 * translated or put together, read for tags, shaped, and then measured or laid out. A stage
 * compares the inputs it last used with the present ones whenever it is asked, which is why fields
 * may change without notice. Setters store the new source and forget the old text. Shaping again
 * discards the layout and sizes built on the old shape, so `Shaped()` has to run before those
 * caches are looked at.
 */
#include "engine/text/lettering.h"

#include "base/strings.h"
#include "engine/text/inline_sprites.h"

namespace redoubt {
namespace {

constexpr float kShadowDrop = 0.08f;
/// Layout divides by the font size.
constexpr float kSmallestSize = 0.001f;

float HorizontalShare(TextAlign align) {
    // Shares run from 0 at the left to 1 at the right. In a right-to-left language `Start` is
    // therefore 1 and `End` 0, while `Left` and `Right` ignore the language.
    const float start = Translations::Current().rightToLeft ? 1 : 0;
    switch (align) {
        case TextAlign::Start: return start;
        case TextAlign::End: return 1 - start;
        case TextAlign::Left: return 0;
        case TextAlign::Right: return 1;
        default: return 0.5f;
    }
}

float VerticalShare(TextVerticalAlign align) {
    return align == TextVerticalAlign::Top ? 1 : align == TextVerticalAlign::Bottom ? 0 : 0.5f;
}

/// After the tags are read, whose names and values must keep their case.
void Capitalise(MarkedText& text) {
    for (MarkedCharacter& character : text) {
        // Only a to z change: 'b', 98, becomes 66, while an accented letter stays as it is.
        if (character.code >= 'a' && character.code <= 'z') character.code -= 'a' - 'A';
    }
}

}  // namespace

Wording Wording::Of(std::string key) {
    // The lambda holds its own copy of the key and looks it up when called, so it finds the
    // language in use then.
    return Wording([key = std::move(key)] { return Translations::Get(key); });
}

void Lettering::Describe(Fields& fields) {
    FIELDS(_text, _key, size, autoSize, minSize, wrap, align, verticalAlign, outline, shadow, outlineWidth,
           outlineColor, characterSpacing, lineSpacing, upperCase, plain);
}

void Lettering::SetText(std::string_view text) {
    // Set even if the text is the same, because setting it again makes it a text of the present
    // language.
    _setIn = &Translations::Current();
    // With a key or a composer, `_text` is only the last result. An equal text must still replace
    // the source, or the label would go on following the language.
    if (!_key && !_compose && text == _text) return;
    _text = text;
    _leftoverSoughtIn = nullptr;
    _key = {};
    _compose = nullptr;
    ForgetText();
}

void Lettering::SetWording(const Wording& wording) {
    if (!wording.compose) return SetText(wording.text);
    _key = {};
    _compose = wording.compose;
    // Two functions cannot be compared, so each call with a composer has the text put together and
    // shaped again.
    ForgetText();
}

void Lettering::Bind(std::string_view key, std::vector<FormatArg> args) {
    if (key.empty()) return SetText("");
    // The other setters clear `_key`, so an equal key means that this binding is still the one in
    // use.
    if (key == _key.key && args == _args) return;
    _compose = nullptr;
    _key.key = key;
    _args = std::move(args);
    ForgetText();
}

// No current language has a null address, so `Text()` will put a bound text together again, and
// the empty `_shapedBy` matches no recipe.
void Lettering::ForgetText() {
    _textLanguage = nullptr;
    _shapedBy.reset();
}

const std::string& Lettering::Text() const {
    // A text set directly skips this and is returned as it was set. The others are made when first
    // asked for, and again after the language changes.
    if ((_key || _compose) && _textLanguage != &Translations::Current()) {
        _textLanguage = &Translations::Current();
        _text = _key ? FormatList(Translations::Get(_key.key), _args) : _compose();
    }
    return _text;
}

const ShapedText& Lettering::Shaped() const {
    // The text itself is not in the recipe: a change of it shows through `ForgetText`, which
    // empties `_shapedBy`.
    const Recipe recipe{&Translations::Current(), characterSpacing, upperCase, plain};
    if (_shapedBy == recipe) return _shaped;

    MarkedText marked = plain ? WithoutMarkup(Text()) : ParseMarkup(Text());
    if (upperCase) Capitalise(marked);
    _shaped = Shape(std::move(marked), {recipe.language->rightToLeft, characterSpacing});
    _shapedBy = recipe;
    // Layout options do not mention the text. Without this, changing "9" to "10" in the same box
    // would bring back the layout of "9".
    _layout.options = _unwrappedSize.options = _wrappedSize.options = std::nullopt;
    return _shaped;
}

// Without `autoSize` both sizes are equal, which leaves no room to shrink: size 24 with `minSize`
// 14 gives 24 to 14, or else 24 to 24.
LayoutOptions Lettering::OptionsFor(const Rect& box) const {
    return {.box = box,
            .size = std::max(size, kSmallestSize),
            .minSize = std::max(autoSize ? minSize : size, kSmallestSize),
            .wrap = wrap,
            .lineSpacing = lineSpacing,
            .alignment = {HorizontalShare(align), VerticalShare(verticalAlign)}};
}

const TextLayout& Lettering::Layout() const {
    // This comes first because it may empty `_layout.options`, which is compared below.
    const ShapedText& text = Shaped();
    const LayoutOptions options = OptionsFor(TextBox());
    if (_layout.options != options) _layout = {options, LayOut(text, options)};
    return _layout.result;
}

bool Lettering::IsSizedBy(const Sizing& sizing) const {
    // The text is compared last, since `Text()` may have to translate it.
    return sizing.language == &Translations::Current() && sizing.size == size && sizing.minSize == minSize &&
           sizing.characterSpacing == characterSpacing && sizing.lineSpacing == lineSpacing &&
           sizing.autoSize == autoSize && sizing.wrap == wrap && sizing.upperCase == upperCase &&
           sizing.plain == plain && sizing.text == Text();
}

Lettering::Sizing Lettering::CurrentSizing() const {
    return {Text(), &Translations::Current(), size, minSize, characterSpacing, lineSpacing, autoSize, wrap, upperCase,
            plain};
}

Vec2 Lettering::MeasureFor(float width) const {
    const ShapedText& text = Shaped();
    const bool wraps = wrap && width > 0;
    const LayoutOptions options = OptionsFor({{0, 0}, {wraps ? width : 0, 0}});
    // A label asks for its width without wrapping and for its height with it. A single cache would
    // be overwritten by each in turn.
    Cached<Vec2>& cached = wraps ? _wrappedSize : _unwrappedSize;
    if (cached.options != options) cached = {options, Measure(text, options)};
    return cached.result;
}

void Lettering::PaintLetters(Painter& painter, const Affine& space, const Color& color, const Color& tint,
                             bool greyscale) const {
    // These values matter to painting alone, so recolouring a label or typing it out needs no new
    // shaping or layout.
    const TextPaint paint{.color = color,
                          .edgeColor = outlineColor,
                          .outline = outline ? outlineWidth : 0,
                          .shadow = shadow ? kShadowDrop : 0,
                          .tint = tint,
                          .greyscale = greyscale,
                          .visibleCharacters = visibleCharacters};
    PaintText(painter, space, Shaped(), Layout(), paint);
}

std::vector<std::string> Lettering::Flaws() const {
    std::vector<std::string> flaws;
    const auto note = [&](std::string_view problem) { flaws.push_back(Format("\"{0}\" {1}", ShownText(), problem)); };
    const ShapedText& text = Shaped();
    if (!Layout().fits) note(Format("overflows its box of {0:0}x{1:0}", TextBox().Size().x, TextBox().Size().y));
    if (Contains(Text(), Translations::kMissing)) note(_key ? "lacks the text " + _key.key : "lacks a translation");
    // Typed text takes only what the fonts have, so a gap in a player's name is a flaw as well: an old name, say.
    if (text.lacksGlyphs) note("has a character that no font has");
    if (plain) return flaws;  // Players may write tags and places of their own.

    // Only a text set directly can be left behind by a change of language; keys and composers
    // follow it.
    if (!_key && !_compose && _setIn && _setIn != &Translations::Current()) {
        if (_leftoverSoughtIn != &Translations::Current()) {
            _leftover = Translations::PieceOnlyIn(*_setIn, _text);
            _leftoverSoughtIn = &Translations::Current();
        }
        if (!_leftover.empty()) note(Format("still reads \"{0}\" in the language used before", _leftover));
    }

    if (ShowsRawMarkup(text.characters)) note("shows a raw tag or an unfilled place");
    for (const MarkedCharacter& character : text.characters) {
        // Reading a tag does not look its picture up, so an unknown name is noticed here.
        if (character.code == kInlineSprite && !InlineSprite(character.sprite)) note("names an unknown sprite");
    }
    return flaws;
}

}  // namespace redoubt
