#include "engine/text/translations.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

#include "base/log.h"
#include "base/strings.h"
#include "engine/assets/data.h"
#include "engine/assets/data_check.h"

namespace redoubt {
namespace {

/// The first is the one in use until another is selected.
constexpr std::array kLanguages{Language{"en"}, Language{"fa", true}};
constexpr char kFolder[] = "texts";

/// One text, in the order of `kLanguages`.
using Entry = std::array<std::string, kLanguages.size()>;

/// What one language's texts hold and another's do not, which tells a text left over from it.
struct Leftovers {
    std::vector<std::string> pieces;
    std::set<std::u32string> units;
};

struct Table {
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> faults;
    /// Worked out when first asked for, by the pair of languages.
    std::map<std::pair<size_t, size_t>, Leftovers> leftovers;
};

size_t currentLanguage = 0;

std::set<char> PlacesIn(std::string_view text) {
    std::set<char> places;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == '{' && IsDigit(text[i])) places.insert(text[i]);
    }
    return places;
}

Entry ReadEntry(const Json& json) {
    Entry entry;
    for (size_t i = 0; i < entry.size(); ++i) {
        const Json* text = json.Find(kLanguages[i].code);
        if (!text || text->IsNull()) throw DataError(fmt::format("has no text in \"{}\"", kLanguages[i].code));
        entry[i] = FromJson<std::string>(*text);
        if (PlacesIn(entry[i]) != PlacesIn(entry[0])) throw DataError("its languages differ in their {0} places");
    }
    if (json.AsObject().size() != entry.size()) {
        throw DataError("has an unknown language; a text with a comma needs quotation marks");
    }
    return entry;
}

/// A faulty entry or file costs only itself, so the rest of the game stays readable.
void ReadFile(const std::string& file, Table& table) {
    const auto attempt = [&](const auto& read) {
        try {
            ReadingFile(file, read);
        } catch (const DataError& error) {
            table.faults.push_back(error.what());
        }
    };
    const auto add = [&](const std::string& key, const Json& entry) {
        if (!table.entries.emplace(key, ReadEntry(entry)).second) throw DataError("another file has this key too");
    };
    attempt([&] {
        for (const auto& member : Data::Document(file.substr(0, file.rfind('.'))).AsObject()) {
            attempt([&] { ReadingField(member.first, [&] { add(member.first, member.second); }); });
        }
    });
}

Table ReadTable() {
    Table table;
    for (const std::string& file : Data::FilesIn(kFolder, ".yaml")) ReadFile(file, table);
    return table;
}

std::unique_ptr<Table>& ReadTexts() {
    static auto& table = *new std::unique_ptr<Table>;
    return table;
}

Table& Texts() {
    std::unique_ptr<Table>& table = ReadTexts();
    if (!table) {
        table = std::make_unique<Table>(ReadTable());
        for (const std::string& fault : table->faults) Log::Error("{}", fault);
    }
    return *table;
}

const auto& Entries() {
    return Texts().entries;
}

/// Shorter runs, such as "Map", are also found by chance in names that read the same in every language.
constexpr int kLeastLettersOfAPiece = 4;

int LettersIn(std::string_view text) {
    int letters = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        const bool latin = (code | 0x20) >= 'a' && (code | 0x20) <= 'z';
        if (latin || (code >= 0xC0)) ++letters;  // Counts each character beyond ASCII once, by its lead byte.
    }
    return letters;
}

/// The runs between `{0}` places and tags, trimmed.
std::vector<std::string> PiecesOf(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    const auto cut = [&](size_t end) {
        std::string piece = Trim(text.substr(start, end - start));
        if (LettersIn(piece) >= kLeastLettersOfAPiece) pieces.push_back(std::move(piece));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char closing = text[i] == '{' ? '}' : text[i] == '<' ? '>' : '\0';
        if (!closing) continue;
        const size_t end = text.find(closing, i);
        if (end == std::string_view::npos) break;
        cut(i);
        start = end + 1;
        i = end;
    }
    cut(text.size());
    return pieces;
}

bool IsLetter(char32_t character) {
    const bool latin = (character | 0x20) >= 'a' && (character | 0x20) <= 'z';
    return latin || (character >= U'\u0621' && character <= U'\u064a') ||
           (character >= U'\u0671' && character <= U'\u06d3');
}

bool IsNumeral(char32_t character) {
    return IsDigit(character) || (character >= U'۰' && character <= U'۹');
}

/// The letters that stand right after a place, as the unit of "{0}d" does. Too short to be sought as pieces, they are
/// sought after a number.
std::set<std::u32string> UnitsOf(std::string_view text) {
    std::set<std::u32string> units;
    const std::u32string characters = DecodeUtf8(text);
    for (auto place = characters.begin(); place != characters.end(); ++place) {
        if (*place != U'}') continue;
        const auto end = std::find_if_not(place + 1, characters.end(), IsLetter);
        if (end != place + 1) units.emplace(place + 1, end);
    }
    return units;
}

/// Those units of one language that no text of another has.
std::set<std::u32string> UnitsOnlyIn(size_t language, size_t other) {
    std::set<std::u32string> units, others;
    for (const auto& entry : Entries()) {
        units.merge(UnitsOf(entry.second[language]));
        others.merge(UnitsOf(entry.second[other]));
    }
    std::erase_if(units, [&](const std::u32string& unit) { return others.contains(unit); });
    return units;
}

/// Whether a word may begin after this character, or end before it: a name or a code such as "7a44-4d0b" joins its
/// parts with dashes and underscores.
bool PartsWords(char32_t character) {
    return !IsLetter(character) && !IsNumeral(character) && character != '-' && character != '_';
}

/// A number that stands as a word of its own, with one of those units right after it, such as "1d" but not "R2d2".
std::string NumberWithUnit(std::string_view text, const std::set<std::u32string>& units) {
    const std::u32string characters = DecodeUtf8(text);
    for (auto start = characters.begin(); start != characters.end(); ++start) {
        if (!IsNumeral(*start) || (start != characters.begin() && !PartsWords(start[-1]))) continue;
        const auto digits = std::find_if_not(start, characters.end(), IsNumeral);
        const auto letters = std::find_if_not(digits, characters.end(), IsLetter);
        const bool endsTheWord = letters == characters.end() || PartsWords(*letters);
        if (endsTheWord && units.contains(std::u32string(digits, letters))) return EncodeUtf8({start, letters});
    }
    return {};
}

/// The pieces of one language's texts that no text of another holds, longest first so that a finding names the most.
std::vector<std::string> PiecesOnlyIn(size_t language, size_t other) {
    std::string others;
    for (const auto& entry : Entries()) others += entry.second[other] + '\n';
    std::set<std::string> pieces;
    for (const auto& entry : Entries()) {
        for (std::string& piece : PiecesOf(entry.second[language])) {
            if (!Contains(others, piece)) pieces.insert(std::move(piece));
        }
    }
    std::vector<std::string> sorted(pieces.begin(), pieces.end());
    std::ranges::stable_sort(sorted, std::greater{}, &std::string::size);
    return sorted;
}

const bool kChecked = RegisterDataFolder(kFolder, [] {
    const Table table = ReadTable();
    if (!table.faults.empty()) throw DataError(Join(table.faults, "\n"));
});

}  // namespace

const Language& Translations::Current() {
    return kLanguages[currentLanguage];
}

bool Translations::Select(std::string_view code) {
    const size_t index = std::ranges::find(kLanguages, code, &Language::code) - kLanguages.begin();
    if (index == kLanguages.size()) return false;
    if (std::exchange(currentLanguage, index) != index) LanguageChanged().Emit();
    return true;
}

void Translations::Forget() {
    // What `Get` handed out may still be read.
    static auto& forgotten = *new std::vector<std::unique_ptr<Table>>;
    forgotten.push_back(std::move(ReadTexts()));
}

Signal<>& Translations::LanguageChanged() {
    static Signal<> changed;
    return changed;
}

bool Translations::Has(std::string_view key) {
    return Entries().contains(key);
}

const std::string& Translations::Get(std::string_view key) {
    static const std::string missing(kMissing);
    const auto found = Entries().find(key);
    return found == Entries().end() ? missing : found->second[currentLanguage];
}

std::vector<std::string> Translations::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Entries()) keys.push_back(entry.first);
    return keys;
}

std::string Translations::PieceOnlyIn(const Language& language, std::string_view text) {
    std::map<std::pair<size_t, size_t>, Leftovers>& found = Texts().leftovers;
    const auto index = static_cast<size_t>(&language - kLanguages.data());
    if (index >= kLanguages.size() || index == currentLanguage) return {};
    const std::pair languages(index, currentLanguage);
    auto known = found.find(languages);
    if (known == found.end()) {
        Leftovers leftovers{PiecesOnlyIn(index, currentLanguage), UnitsOnlyIn(index, currentLanguage)};
        known = found.emplace(languages, std::move(leftovers)).first;
    }
    for (const std::string& piece : known->second.pieces) {
        if (Contains(text, piece)) return piece;
    }
    return NumberWithUnit(text, known->second.units);
}

std::string TextKey::Text() const {
    return key.empty() ? "" : Translations::Get(key);
}

void TextKey::Read(const Json& json, const Reading& reading) {
    key = FromJson<std::string>(json, reading);
    if (reading.strict && !key.empty() && !Translations::Has(key)) throw DataError("there is no text " + key);
}

}  // namespace redoubt
