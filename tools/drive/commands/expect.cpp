#include <algorithm>
#include <array>
#include <optional>

#include "base/format.h"
#include "base/strings.h"
#include "engine/text/translations.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/json_pointer.h"
#include "tools/drive/sight.h"

namespace redoubt::drive {
namespace {

constexpr double kDefaultPatience = 30;
constexpr size_t kLongestQuote = 1500;

struct Verdict {
    bool holds = false;
    /// What was there, for the message.
    Json seen;
    /// False where a placement could not be judged, as one of its objects is hidden or named wrongly: then neither it
    /// nor its opposite holds, so that "not covers" cannot pass on a name that matches nothing.
    bool judged = true;
};

using Condition = std::function<Verdict()>;

/// An object stands for any that has its members.
bool IsLike(const Json& seen, const Json& wanted) {
    if (!wanted.IsObject()) return seen == wanted;
    return std::ranges::all_of(wanted.AsObject(), [&](const auto& member) {
        const Json* found = seen.Find(member.first);
        return found && IsLike(*found, member.second);
    });
}

bool Holds(const Json& seen, const Json& part) {
    if (seen.IsString()) return Contains(seen.AsString(), part.AsString());
    if (!seen.IsArray()) return IsLike(seen, part);
    return std::ranges::any_of(seen.AsArray(), [&](const Json& item) { return IsLike(item, part); });
}

template <class Order>
bool IsOrdered(const Json& seen, const Json& wanted) {
    return seen.IsNumber() && Order()(seen.AsNumber(), wanted.AsNumber());
}

struct Comparison {
    std::string_view sign;
    bool (*holds)(const Json& seen, const Json& wanted);
};

constexpr std::array kComparisons{
    Comparison{"==", [](const Json& seen, const Json& wanted) { return seen == wanted; }},
    Comparison{"!=", [](const Json& seen, const Json& wanted) { return seen != wanted; }},
    Comparison{"<", IsOrdered<std::less<>>},
    Comparison{"<=", IsOrdered<std::less_equal<>>},
    Comparison{">", IsOrdered<std::greater<>>},
    Comparison{">=", IsOrdered<std::greater_equal<>>},
    Comparison{"contains", Holds},
};

Comparison ReadComparison(Arguments& arguments) {
    for (const Comparison& comparison : kComparisons) {
        if (arguments.Accept(comparison.sign)) return comparison;
    }
    return kComparisons.front();
}

/// What is not there reads as null.
Json ValueAt(const std::string& pointer) {
    const Json look = LookSection::Look(Split(pointer, '/').at(1));
    const Json* value = FindAt(look, pointer);
    return value ? *value : Json();
}

Condition ReadValueCondition(Arguments& arguments) {
    const bool counts = arguments.Accept("count");
    const std::string pointer = arguments.Word();
    if (!pointer.starts_with('/'))
        Fail("A condition starts with a pointer, count, control, shown, covers, inside, before, centred, text or not");
    const Comparison comparison = ReadComparison(arguments);
    return [=, wanted = arguments.Value()] {
        Json seen = ValueAt(pointer);
        if (counts) seen = seen.IsArray() ? seen.AsArray().size() : seen.IsObject() ? seen.AsObject().size() : 0;
        return Verdict{comparison.holds(seen, wanted), seen};
    };
}

/// One shown object over another, on whatever canvas each is on: a plate of one screen that hides another's text is no
/// flaw, but it may be a fault all the same. Of several that the second name means, as "Levels/*", any one will do.
Condition ReadCovers(Arguments& arguments) {
    std::string front = arguments.Word();
    std::string back = arguments.Word();
    return [front = std::move(front), back = std::move(back)] {
        const std::optional<Rect> a = BoundsOfShown(front);
        const std::vector<ShownObject> backs = AllShown(back);
        if (!a || backs.empty()) return Verdict{false, fmt::format("{} hidden", a ? back : front), false};
        for (const ShownObject& behind : backs) {
            const Rect both = a->Intersection(behind.bounds);
            if (!both.IsEmpty())
                return Verdict{true, fmt::format("{} over {} by {:.0f} x {:.0f}", front, behind.name, both.Size().x,
                                                 both.Size().y)};
        }
        return Verdict{false, fmt::format("{} over nothing of {}", front, back)};
    };
}

/// Where a box reaches: from left to right, or also from bottom to top.
std::string Reach(const std::string& name, const Rect& box, bool upright) {
    if (!upright) return fmt::format("{} from {:.0f} to {:.0f}", name, box.min.x, box.max.x);
    return fmt::format("{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", name, box.min.x, box.min.y, box.max.x,
                       box.max.y);
}

/// Two shown objects, whose boxes `holds` judges in the order named. The message says where each reaches across, and
/// also upwards where `holds` looks that way too.
Condition ReadTwoBoxes(Arguments& arguments, bool (*holds)(const Rect& first, const Rect& second), bool upright) {
    std::string first = arguments.Word();
    std::string second = arguments.Word();
    return [first = std::move(first), second = std::move(second), holds, upright] {
        const std::optional<Rect> a = BoundsOfShown(first);
        const std::optional<Rect> b = BoundsOfShown(second);
        if (!a || !b) return Verdict{false, fmt::format("{} hidden", a ? second : first), false};
        return Verdict{holds(*a, *b), Reach(first, *a, upright) + ", " + Reach(second, *b, upright)};
    };
}

/// Wholly within the other, as a strip's first title within the strip that clips it.
bool IsInside(const Rect& part, const Rect& whole) {
    return part.Intersection(whole) == part;
}

/// In the reader's order: at the left in a left-to-right language, at the right in a right-to-left one, as an icon
/// before its number.
bool IsBefore(const Rect& first, const Rect& later) {
    return Translations::Current().rightToLeft ? first.min.x >= later.max.x : first.max.x <= later.min.x;
}

/// The shown objects from the first to the last, together, midway across the third, as the short last line of a
/// centred grid: within a unit either way. One object is named twice.
Condition ReadCentred(Arguments& arguments) {
    std::string first = arguments.Word();
    std::string last = arguments.Word();
    std::string whole = arguments.Word();
    return [first = std::move(first), last = std::move(last), whole = std::move(whole)] {
        const std::optional<Rect> a = BoundsOfShown(first);
        const std::optional<Rect> b = BoundsOfShown(last);
        const std::optional<Rect> around = BoundsOfShown(whole);
        if (!a || !b || !around) return Verdict{false, fmt::format("{} hidden", !a ? first : !b ? last : whole), false};
        const float from = std::min(a->min.x, b->min.x), to = std::max(a->max.x, b->max.x);
        const float off = (from + to) / 2 - around->Centre().x;
        return Verdict{std::abs(off) <= 1, fmt::format("{} to {} from {:.0f} to {:.0f}, {:.0f} off the middle of {}",
                                                       first, last, from, to, off, whole)};
    };
}

/// Where two shown objects lie against each other: one over the other, one wholly within the other, or one before the
/// other as the language reads; or where some lie across another.
std::optional<Condition> ReadPlacement(Arguments& arguments) {
    if (arguments.Accept("centred")) return ReadCentred(arguments);
    if (arguments.Accept("covers")) return ReadCovers(arguments);
    if (arguments.Accept("inside")) return ReadTwoBoxes(arguments, IsInside, true);
    if (arguments.Accept("before")) return ReadTwoBoxes(arguments, IsBefore, false);
    return std::nullopt;
}

Condition ReadCondition(Arguments& arguments) {
    if (arguments.Accept("not")) {
        return [opposite = ReadCondition(arguments)] {
            Verdict verdict = opposite();
            return Verdict{verdict.judged && !verdict.holds, std::move(verdict.seen), verdict.judged};
        };
    }
    if (arguments.Accept("control")) {
        return [name = arguments.Word()] {
            const Aim aim = AimAt(name);
            return Verdict{aim.point.has_value(), aim.point ? "it within reach" : aim.obstacle};
        };
    }
    if (arguments.Accept("shown")) {
        return [name = arguments.Word()] {
            const bool shown = CentreOfShown(name).has_value();
            return Verdict{shown, shown ? "it shown" : "it hidden"};
        };
    }
    if (arguments.Accept("picture")) {
        std::string name = arguments.Word();
        return [name, picture = arguments.Word()] {
            const std::optional<std::string> drawn = PictureOfShown(name);
            return Verdict{drawn == picture, drawn ? *drawn : name + " hidden"};
        };
    }
    if (std::optional<Condition> placement = ReadPlacement(arguments)) return *std::move(placement);
    if (arguments.Accept("text")) {
        return [part = ToLower(arguments.Word())] {  // Many labels show their text in capitals.
            const std::string texts = Join(VisibleTexts(), " | ");
            return Verdict{Contains(ToLower(texts), part), texts};
        };
    }
    return ReadValueCondition(arguments);
}

void Await(Arguments& arguments, std::optional<double> seconds) {
    const std::string wording = arguments.Peek();
    const Condition condition = ReadCondition(arguments);
    if (!seconds) seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Number();
    if (Driver::RunUntil([&] { return condition().holds; }, *seconds)) return;

    const Json seen = condition().seen;
    Fail("Expected {}, but saw {}", wording,
         FirstCharacters(seen.IsString() ? seen.AsString() : seen.Text(), kLongestQuote));
}

const Command kExpect("expect", "CONDITION", "fails unless it holds now, as in: expect /match/hearts >= 1",
                      [](Arguments& arguments) { Await(arguments, 0); });

const Command kUntil("until", "CONDITION [SECONDS]", "runs frames until it holds, at most for 30 s or as given",
                     [](Arguments& arguments) { Await(arguments, std::nullopt); });

}  // namespace
}  // namespace redoubt::drive
