#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/format.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painting.h"
#include "engine/text/translations.h"

namespace redoubt {

/// `Start` is left in English and right in Persian; `End` is the other side.
NAMED_ENUM(TextAlign, Start, Centre, End, Left, Right);
NAMED_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// What a caller hands to a label that it does not own: a finished text, which stays as it is, or a way to put one
/// together, which the label uses again whenever the player switches the language.
struct Wording {
    Wording(std::string text) : text(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    Wording(const char* text) : text(text) {}             // NOLINT(google-explicit-constructor)
    template <std::invocable Compose>
    Wording(Compose compose) : compose(std::move(compose)) {}  // NOLINT(google-explicit-constructor)

    /// The translation of `key`.
    static Wording Of(std::string key);

    std::string text;
    std::function<std::string()> compose;
};

/// What `Label` and `WorldLabel` have in common: a text (see markup.h for its tags) and how it is set. Change any
/// field at any time; the text is shaped and laid out again only when it is next needed, and only if it must be.
class Lettering {
public:
    float size = 24;
    /// A text that does not fit its box shrinks, but not below `minSize`.
    bool autoSize = true;
    float minSize = 14;
    bool wrap = false;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool outline = false;
    bool shadow = false;
    float outlineWidth = 0.075f;  ///< In ems, like `characterSpacing`.
    Color outlineColor = Colors::kInk;
    float characterSpacing = 0;
    float lineSpacing = 1;
    bool upperCase = false;
    /// For what players wrote: tags are shown as they are, not obeyed.
    bool plain = false;
    /// The rest keep their places but are not drawn, so lines do not jump while a text is typed out.
    size_t visibleCharacters = TextPaint::kAllCharacters;

    /// Also reads `text`, or `key` for a text that follows the language.
    void Describe(Fields& fields);

    /// Cheap when nothing changes, so a counter may call it every frame.
    void SetText(std::string_view text);
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }
    /// A wording that is put together follows the language from now on, as a key does.
    void SetWording(const Wording& wording);

    /// Shows a translated text, with the arguments in its `{0}` places, and follows the language from now on.
    template <class... Args>
    void SetKey(std::string_view key, const Args&... args) {
        Bind(key, {FormatArg(args)...});
    }
    template <class... Args>
    void SetKey(const TextKey& key, const Args&... args) {
        SetKey(key.key, args...);
    }

    /// With its tags.
    const std::string& Text() const;
    /// As a player reads it.
    std::string ShownText() const { return ReadableText(Shaped().characters); }
    /// Tags do not count; an inline picture is one.
    size_t CharacterCount() const { return Shaped().characters.size(); }

    /// `size`, or less if the text had to shrink.
    float FittedSize() const { return Layout().size; }
    /// What a player would notice as wrong, each in a sentence.
    std::vector<std::string> Flaws() const;
    /// Where the shown letters and pictures lie, in the space that the text is painted in.
    std::vector<Rect> InkAreas() const { return redoubt::InkAreas(Shaped(), Layout(), visibleCharacters); }

    const ShapedText& Shaped() const;
    const TextLayout& Layout() const;

    /// All that the measured size of the text depends on.
    struct Sizing {
        std::string text;
        const Language* language = nullptr;
        float size = 0;
        float minSize = 0;
        float characterSpacing = 0;
        float lineSpacing = 0;
        bool autoSize = false;
        bool wrap = false;
        bool upperCase = false;
        bool plain = false;

        bool operator==(const Sizing&) const = default;
    };
    /// Cheap enough to ask in every frame.
    bool IsSizedBy(const Sizing& sizing) const;
    Sizing CurrentSizing() const;

protected:
    ~Lettering() = default;

    /// The box to fill, in the space that is painted in.
    virtual Rect TextBox() const = 0;

    /// At the full font size. When wrapping, a `width` above 0 limits the lines.
    Vec2 MeasureFor(float width) const;
    void PaintLetters(Painter& painter, const Affine& space, const Color& color, const Color& tint = {},
                      bool greyscale = false) const;

private:
    /// All that shaping depends on, but for the text itself.
    struct Recipe {
        const Language* language = nullptr;
        float characterSpacing = 0;
        bool upperCase = false;
        bool plain = false;

        bool operator==(const Recipe&) const = default;
    };

    template <class Result>
    struct Cached {
        std::optional<LayoutOptions> options;
        Result result{};
    };

    void Bind(std::string_view key, std::vector<FormatArg> args);
    void ForgetText();
    LayoutOptions OptionsFor(const Rect& box) const;

    TextKey _key;
    std::vector<FormatArg> _args;
    std::function<std::string()> _compose;
    mutable std::string _text;
    mutable const Language* _textLanguage = nullptr;
    /// The language in use when code last set a text that is not bound to a key, and what of that language the text
    /// still holds after a change (found once for each language).
    const Language* _setIn = nullptr;
    mutable const Language* _leftoverSoughtIn = nullptr;
    mutable std::string _leftover;

    mutable std::optional<Recipe> _shapedBy;
    mutable ShapedText _shaped;
    mutable Cached<TextLayout> _layout;
    mutable Cached<Vec2> _unwrappedSize;
    mutable Cached<Vec2> _wrappedSize;
};

}  // namespace redoubt
