/*
 * Builds objects and assets from small YAML documents and checks how includes, parameters,
 * variants and references between them are resolved. Recipe and Sign refer to each other, which
 * lets the tests follow a cycle from an asset through a template and back. The last test gathers
 * the faults of many broken documents in one call and compares the beginnings of the messages.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>

#include "engine/assets/data_check.h"
#include "tests/engine/test_stage.h"

namespace redoubt {
namespace {

// Declared ahead because Recipe holds a template of it, while Sign in turn holds a Recipe.
class Sign;

struct Recipe : DataAsset {
    int price = 1;
    Template<Sign> sign;
    void Describe(Fields& fields) override;
};
REGISTER_ASSET(Recipe);

class Sign : public Component {
public:
    std::string text = "blank";
    Asset<Recipe> recipe;
    void Describe(Fields& fields) override { FIELDS(text, recipe); }
};
REGISTER_COMPONENT(Sign);

// Defined only here, where Sign is a complete type.
void Recipe::Describe(Fields& fields) {
    FIELDS(price, sign);
}

class Shop : public Component {
public:
    // The shop's document never sets this field; it finds the object that bears its name, Front,
    // and not the other Sign on Back.
    Ref<Sign> front;
    void Describe(Fields& fields) override { FIELDS(front); }
};
REGISTER_COMPONENT(Shop);

// The null default of text leaves the sign's own "blank" in place, as if the field had not been
// given. A parameter can be a whole value, as $text, or a part of a string, as ${name}.
constexpr const char* kShop = R"(
params: {text: ~, name: shop}
Shop: {}
children:
  Wall:
    children:
      Front: {Sign: {text: $text}}
      Back: {Sign: {text: "back of ${name}"}}
)";

TEST(Template, IncludesTakeArgumentsOverridesAndVariants) {
    const TestDocuments documents{{"town/shop", kShop}, {"town/shops", R"(
params: {text: open}
use: town/shop
with: {name: $variant, text: $text}
variants:
  bakery:
  smithy:
    with: {text: hot}
    children: {Wall/Back: none, Wall/Front: {position: [1, 2]}}
)"}};
    // A document with variants is listed by its variants and not under its own name.
    EXPECT_THAT(Data::DocumentsIn("town"), testing::ElementsAre("town/shop", "town/shops/bakery", "town/shops/smithy"));
    EXPECT_EQ(Template<Shop>::Load("town/shop")->front->text, "blank");

    const Ref<Shop> bakery = Template<Shop>::Load("town/shops/bakery").Create();
    EXPECT_EQ(bakery->front->text, "open");
    // The name passed on is $variant, which is "bakery" here.
    EXPECT_EQ(bakery->Host().Find("Wall/Back")->Get<Sign>()->text, "back of bakery");

    const Ref<Shop> smithy = Template<Shop>::Load("town/shops/smithy").Create();
    // The variant's own argument wins over the text that the document hands on, and its children
    // are laid over those of the included shop: "none" removes Back, and Front is only moved.
    EXPECT_EQ(smithy->front->text, "hot");
    EXPECT_EQ(smithy->front->Position(), Vec2(1, 2));
    EXPECT_FALSE(smithy->Host().Find("Back"));
}

TEST(Template, AssetsAreSharedAndMayLeadBackToTheirTemplate) {
    const TestDocuments documents{
        {"bread", "{asset: Recipe, price: 3, sign: sign}"},
        {"sign", "Sign: {recipe: bread}"},
        {"chalk", "Sign: {recipe: {price: 9, sign: {Sign: {text: inner}}}}"},
    };
    Blueprint::checkAtOnce = true;
    const auto bread = Asset<Recipe>::Load("bread");
    EXPECT_EQ(bread->Name(), "bread");
    // Bread leads to the sign and the sign back to bread. Loading has to end all the same, and the
    // created sign must hold the very asset it came from, not a second copy.
    EXPECT_EQ(bread->sign.Create()->recipe, bread);

    const auto chalk = Template<Sign>::Load("chalk");
    // A recipe written inside the template is an asset too: each sign created from it shares the
    // one instance.
    EXPECT_EQ(chalk.Create()->recipe, chalk.Create()->recipe);
    EXPECT_EQ(chalk->recipe->sign.Create()->text, "inner");
}

TEST(Template, EveryFaultNamesItsFileAndField) {
    const TestDocuments documents{
        {"bad/_shop", kShop},
        {"bad/component", "children: {Door: {Sing: {}}}"},
        {"bad/field", "{use: bad/_shop, children: {Wall/Back: {Sign: {txt: a}}}}"},
        {"bad/unbound", "Shop: {}"},
        {"bad/name", "Shop: {front: Nobody}"},
        {"bad/argument", "{use: bad/_shop, with: {colour: red}}"},
        {"bad/loop", "use: bad/loop"},
        {"bad/kind", "{asset: Recipe, sign: {Shop: {front: null}}}"},
        {"worse/syntax", "a: [1"},
    };
    // One call has to find all of these, so a broken document must not keep the others from being
    // checked.
    const std::vector<std::string> faults = CheckAllData();
    for (const char* expected : {
             "bad/component: Door.Sing: unknown component",
             "bad/field: Wall.Back.Sign.txt: unknown field",
             "bad/unbound: Shop.front: unbound",
             "bad/name: Shop.front: no object is named \"Nobody\"",
             "bad/argument.yaml: with: there is no parameter \"colour\"",
             "bad/loop.yaml: \"bad/loop\" includes itself",
             "bad/kind: sign: unbound: Copy has no Sign",
             "worse/syntax.yaml: line 1",
         }) {
        // Only the beginning is compared, and other faults may stand in the list. Faults in the
        // document as a whole name the file with its ending; those in a field give the path to it.
        EXPECT_THAT(faults, testing::Contains(testing::StartsWith(expected)));
    }
}

}  // namespace
}  // namespace redoubt
