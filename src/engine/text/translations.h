#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/signal.h"

namespace redoubt {

struct Language {
    std::string_view code;
    bool rightToLeft = false;
};

/// Every text of the game in every language, gathered from all files of data/texts:
///
///     GAME_WAVE: {en: "Wave {0}", fa: "موج {0}"}
///
/// Persian is written as it is typed; labels join and order its letters. It is an error in the data if a key is given
/// twice, lacks a language, or has other `{0}` places in one language than in another.
namespace Translations {

constexpr std::string_view kMissing = "Missing Localization";

const Language& Current();
/// False, and nothing changes, if there is no language with this code.
bool Select(std::string_view code);
Signal<>& LanguageChanged();

bool Has(std::string_view key);
/// In the current language, or `kMissing`.
const std::string& Get(std::string_view key);
/// In alphabetical order.
std::vector<std::string> Keys();
/// Reads the texts again when next asked for one, after `Data::ForgetDocuments`. For tests.
void Forget();

/// A run of words from a text in `language`, between its `{0}` places and tags, that `text` holds and that no text of
/// the current language holds too, or a number with a unit that only `language` writes after one ("1d"); empty if
/// there is none. It tells a text left over from a language that is no longer in use, where numbers, names and words
/// that both languages share pass.
std::string PieceOnlyIn(const Language& language, std::string_view text);

}  // namespace Translations

/// A field that names a text. Data that names one which does not exist fails to load.
struct TextKey {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const TextKey&) const = default;

    /// In the current language. Empty if no key is set.
    std::string Text() const;

    void Read(const Json& json, const Reading& reading);
    Json Write() const { return key; }
};

}  // namespace redoubt
