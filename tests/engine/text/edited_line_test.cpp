#include "engine/text/edited_line.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(EditedLine, TakesOnlyWhatItsRulesAllow) {
    const struct {
        InputRules rules;
        const char* typed;
        const char* kept;
    } cases[] = {
        {{InputMode::Text, 4}, "رضا\n\t۱۲", "رضا۱"},
        // A name keeps its joiners and punctuation, but no picture that no font has and no hidden direction mark.
        {{InputMode::Text}, "می\u200cرود، Ali-2!", "می\u200cرود، Ali-2!"},
        {{InputMode::Text}, "A\U0001F600\uFE0Fb\u202Ec\u2066d\u200Fe\u200Bf\u2028g\uFEFF", "Abcdefg"},
        {{InputMode::Integer}, "-1a.۲-3", "-123"},
        {{InputMode::Decimal}, "۰٫5.1", "0.51"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        EditedLine line;
        line.Type(typed, rules);
        EXPECT_EQ(line.Text(), kept);
    }
}

TEST(EditedLine, EditsWholeCharactersAtTheCaret) {
    EditedLine line;
    line.Set("aژb");
    line.EraseAfter();
    line.MoveCaretTo(2);
    line.EraseBefore();
    line.Type("€", {});
    line.MoveCaretTo(-5);
    line.EraseBefore();
    line.EraseAfter();
    EXPECT_EQ(line.Text(), "€b");
}

}  // namespace
}  // namespace redoubt
