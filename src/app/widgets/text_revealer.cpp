#include "engine/text/label.h"

namespace redoubt {
namespace {

/// Types out its label's text once, a character at a time. It waits for a label that is still empty.
class TextRevealer : public Component {
    static constexpr float kSecondsPerCharacter = 0.02f;

    void Describe(Fields& fields) override { FIELDS(_label); }
    void OnStart() override { Reveal(); }

    Task Reveal() {
        _label->visibleCharacters = 0;
        co_await Until([this] { return _label->CharacterCount() > 0; });
        while (_label->visibleCharacters < _label->CharacterCount()) {
            co_await Seconds(kSecondsPerCharacter);
            ++_label->visibleCharacters;
        }
        _label->visibleCharacters = TextPaint::kAllCharacters;
    }

    Ref<Label> _label;
};

REGISTER_COMPONENT(TextRevealer);

}  // namespace
}  // namespace redoubt
